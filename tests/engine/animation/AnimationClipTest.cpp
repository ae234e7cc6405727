/*
 * Checks how keyed tracks are evaluated over time and which clips and graphs are refused on
 * loading. Load wraps a piece of JSON in an asset, writes it and reads it back, so the values and
 * the faults both come through the real loading path.
 */
#include "engine/animation/AnimationGraph.h"
#include "engine/data/Assets.h"
#include "support/EngineTest.h"

namespace fennick {
namespace {

using namespace testing;

class AnimationClipTest : public EngineTest {
protected:
    template <class T = AnimationClip>
    const T& Load(const std::string& fields) {
        // A new path for each call, so one test can load many clips without two sharing an asset.
        const std::string path = "Asset" + std::to_string(++_count);
        WriteAsset(path, R"({"type": ")" + TypeOf<T>().name + "\", " + fields + "}");
        return Assets::Get().Load<T>(path);
    }

    int _count = 0;
};

TEST_F(AnimationClipTest, KeysAreJoinedSmoothlyWithoutOvershootUnlessAnEaseIsNamed) {
    const AnimationClip& clip = Load(R"("parts": {"Arm": {
        "position": [[1, 1], [1.1, 10], [3, 10], [4, 2, "Linear"]], "scale": [[2, 3]], "rotation": [1, 2, 3]}})");
    // Binds the members of a part by position, so adding or reordering one breaks this line or
    // renames its values.
    const auto& [position, rotation, scale, alpha, mirrors, delay] = clip.Parts().at("Arm");

    EXPECT_EQ(clip.Length(), 4);
    // A lone number stands for all three axes. The track starts from 0 at time 0, before its first
    // key, and holds 2 after its last. The linear stretch falls from 10 to 2 within a second, so
    // at 3.25 it is at 10 - 8 * 0.25 = 8.
    for (const auto& [time, value] : {std::pair{0.f, 0.f}, {1, 1}, {2, 10}, {3.25f, 8}, {9, 2}}) {
        EXPECT_THAT(position.Evaluate(time), IsNear(Vector3(value))) << time;
    }
    // A steep rise followed by a level stretch is where a smooth curve tends to overshoot; here it
    // may never fall before the key at 3.
    for (int step = 0; step < 299; ++step) {
        const float time = static_cast<float>(step) / 100;
        EXPECT_LE(position.Evaluate(time).x, position.Evaluate(time + 0.01f).x) << time;
    }
    // The slopes just before and after the key at 1: nearly equal means no kink, and above 1 means
    // that the motion does not pause there.
    const float arriving = (position.Evaluate(1).x - position.Evaluate(0.9999f).x) * 10000;
    const float leaving = (position.Evaluate(1.0001f).x - position.Evaluate(1).x) * 10000;
    EXPECT_GT(arriving, 1);
    EXPECT_NEAR(arriving, leaving, 0.4f);

    // Scale starts from 1, not 0, so halfway to the key of 3 at time 2 it is 2.
    EXPECT_THAT(scale.Evaluate(1), IsNear(Vector3(2)));
    EXPECT_EQ(rotation.Evaluate(2), Vector3(1, 2, 3));
}

TEST_F(AnimationClipTest, ALoopLeadsRoundToItsFirstKeyAtFullSpeed) {
    const Track& track = Load(R"("length": 4, "loop": true,
        "parts": {"Leg": {"rotation": [[0.5, 0], [1.5, 10], [3.5, -10]]}})")
                             .Parts()
                             .at("Leg")
                             .rotation;

    EXPECT_THAT(track.Evaluate(0), IsNear(track.Evaluate(4)));
    // Across the seam the track goes from -10 at 3.5 to 0 at 4.5, which is 0.5 of the next round,
    // and on to 10 a second later. That is 10 per second, so 0.01 off the key gives 0.1.
    EXPECT_NEAR(track.Evaluate(0.49f).x, -0.1f, 0.01f);
    EXPECT_NEAR(track.Evaluate(0.51f).x, 0.1f, 0.01f);
}

TEST_F(AnimationClipTest, FaultyClipsAndGraphsAreRefused) {
    // The first pair names its type because the braces after it cannot be deduced alone. The
    // second text is a piece of the expected message.
    for (const auto& [fields, problem] : {
             std::pair{R"("parts": {"A": {"scale": [[1, 1], [0.5, 2]]}})", "in order of time"},
             {R"("parts": {"A": {"scale": [[1, 1, 2]]}})", "[time, x, y, z]"},
             {R"("parts": {"A": {"scale": [[1, 1, "Wobble"]]}})", "OutQuad"},
             {R"("parts": {"A": {"mirrors": "B"}})", "\"B\" to be a part"},
             {R"("length": 1, "events": [{"time": 2, "operation": "Hit"}])", "every key and event"},
         }) {
        EXPECT_THAT([&] { Load(fields); }, ThrowsWith<DataError>(problem));
    }
    for (const auto& [fields, problem] : {
             std::pair{R"("start": "Idle")", "a state \"Idle\""},
             {R"("states": {"A": {"speed": 0}})", "a speed above 0"},
             {R"("states": {"A": {}}, "layers": [{"transitions": [{"to": "A"}]}])", "a state \"A\""},
             {R"("states": {"A": {}}, "transitions": [{"to": "A", "when": ["!Go"]}])", "a parameter \"Go\""},
             {R"("states": {"A": {}}, "transitions": [{"to": "A", "when": ["Go=1x"]}])", "Name=2"},
         }) {
        EXPECT_THAT([&] { Load<AnimationGraph>(fields); }, ThrowsWith<DataError>(problem));
    }
}

} // namespace
} // namespace fennick
