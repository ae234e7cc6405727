/*
 * Starts tweens from code, advances a known number of frames and compares the result with the
 * value worked out by hand. A frame lasts a sixtieth of a second, so 0.2 seconds are 12 frames.
 * Count supplies a callback that raises a counter in the fixture, which shows whether and how
 * often tweens completed. Many tests choose the linear ease to keep the expected values simple.
 */
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Fades.h"
#include "engine/tween/Motions.h"
#include "support/Allocations.h"
#include "support/EngineTest.h"

namespace fennick {
namespace {

using namespace testing;

class TweenTest : public EngineTest {
protected:
    Transform& Make(std::string_view json = "{}") { return Spawn(json).GetTransform(); }
    Callback Count() {
        return [this] { ++_completions; };
    }

    int _completions = 0;
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
    // Goes through the values until one has no name, so an ease added at the end is tested too.
    for (int value = 0; !EnumName(static_cast<Ease>(value)).empty(); ++value) {
        const auto ease = static_cast<Ease>(value);
        const std::string_view name = EnumName(ease);
        SCOPED_TRACE(name);
        EXPECT_EQ(Eased(ease, -1), 0);
        EXPECT_EQ(Eased(ease, 1), 1);
        float longestStep = 0;
        for (float step = 0; step < 1000; ++step) {
            // A thousandth of the way moves a linear ease by 0.001. The limit of 0.03 leaves room
            // for steep curves but not for a jump.
            longestStep = std::max(longestStep, std::abs(Eased(ease, (step + 1) / 1000) - Eased(ease, step / 1000)));
        }
        EXPECT_LT(longestStep, 0.03f);
        if (ease != Ease::Linear) {
            // Eases whose names start with "Out" are ahead of the linear one after a quarter of
            // the time, and the others behind it.
            EXPECT_EQ(Eased(ease, 0.25f) > 0.25f, name.starts_with("Out"));
        }
    }
}

TEST_F(TweenTest, ArrivesExactlyAndOnTimeThenCallsBackOnce) {
    Transform& box = Make(R"({"position": [0.1, 0, 0]})");
    const Tween tween = TweenPosition(box, {8.1f, 0, 0.3f}, 0.2f).Then(Count());

    Step(6);
    // Half the time is three quarters of the way with the default ease: 0.1 + 8 * 0.75 = 6.1.
    EXPECT_NEAR(box.Position().x, 6.1f, 1e-4f);
    EXPECT_EQ(AllocationsDuring([&] { Step(5); }), 0u);
    EXPECT_TRUE(tween.IsRunning());
    Step();
    // Compared without a tolerance: the last frame must set the target value itself, not a sum
    // with rounding errors.
    EXPECT_EQ(box.Position(), Vector3(8.1f, 0, 0.3f));
    EXPECT_FALSE(tween.IsRunning());
    Step(5);
    EXPECT_EQ(_completions, 1);
}

TEST_F(TweenTest, EndsSilentlyWhenKilledOrWhenItsTargetGoesButOutlastsDeactivation) {
    Transform& byHandle = Make();
    Transform& byTarget = Make();
    Transform& byObject = Make();
    Transform& destroyed = Make();
    Transform& inactive = Make();
    const auto start = [&](Transform& box) { return TweenHeight(box, 2, 0.2f).WithEase(Ease::Linear).Then(Count()); };
    const Tween first = start(byHandle);
    start(byTarget);
    TweenScale(byTarget, Vector3(3), 0.2f).Then(Count());
    const Tween third = start(destroyed);
    start(byObject);
    start(inactive);

    Step(6);
    // Three ways to stop a tween halfway, by its handle, its target and the target's object. The
    // heights stay at 1, where the sixth frame left them.
    first.Kill();
    KillTweens(byTarget);
    KillTweens(byObject.Owner());
    inactive.Owner().SetActive(false);
    Step(5);
    // Destroyed right before the twelfth frame, in which the tween would have arrived. The one
    // completion counted below is that of the inactive box.
    Destroy(destroyed.Owner());
    Step();

    EXPECT_NEAR(byHandle.Position().y, 1, 1e-4f);
    EXPECT_NEAR(byTarget.Position().y, 1, 1e-4f);
    EXPECT_EQ(inactive.Position().y, 2);
    EXPECT_EQ(_completions, 1);
    EXPECT_FALSE(third.IsRunning());
    EXPECT_EQ(Tweens::Get().RunningCount(), 0u);
}

TEST_F(TweenTest, AMaterialFadeEndsWithItsRenderer) {
    SceneObject& wall = Spawn(R"({"components": [{"type": "MeshRenderer"}]})");
    Material& material = wall.Require<MeshRenderer>().OwnMaterial();
    const Tween fade = TweenAlpha(material, 0.2f, 1);

    Step(30);
    // Three quarters of the way from 1 to 0.2 is 1 - 0.8 * 0.75 = 0.4.
    EXPECT_NEAR(material.color.a, 0.4f, 1e-4f);
    Destroy(wall);
    Step(2);
    EXPECT_FALSE(fade.IsRunning());
}

TEST_F(TweenTest, LoopsRestartOrTurnBack) {
    Transform& wheel = Make(R"({"rotation": [0, 10, 0]})");
    Transform& lift = Make();
    const Tween spin = TweenLocalTurn(wheel, {0, 360, 0}, 1).WithEase(Ease::Linear).WithLoops(Tween::Endless);
    TweenHeight(lift, 4, 1).WithEase(Ease::Linear).WithLoops(2, TweenLoop::BackAndForth).Then(Count());

    Step(75);
    // After 1.25 seconds the wheel is a quarter into its second turn, 10 + 90 = 100 degrees. The
    // lift has turned back and come down a quarter of 4, to 3.
    EXPECT_NEAR(ToEuler(wheel.Rotation()).y, 100, 0.01f);
    EXPECT_NEAR(lift.Position().y, 3, 1e-4f);
    Step(45);
    EXPECT_EQ(lift.Position().y, 0);
    // Up and down count as two loops, and the callback waits for the last of them.
    EXPECT_EQ(_completions, 1);
    EXPECT_TRUE(spin.IsRunning());
}

TEST_F(TweenTest, RotationTakesTheShortWayAndHeightLeavesTheRestAlone) {
    Transform& box = Make(R"({"rotation": [0, 350, 0], "children": [{"name": "Lid"}]})");
    TweenRotation(box, FromEuler({0, 30, 0}), 1).WithEase(Ease::Linear);
    box.SetPosition({0, 5, 0});
    Transform& lid = box.Owner().Child(0).GetTransform();
    TweenHeight(lid, 1, 1).WithEase(Ease::Linear);

    Step(15);
    box.SetPosition({7, 5, 0});
    Step(15);
    // From 350 to 30 degrees the short way is 40 forwards, so halfway is 370, or 10. The long way
    // would pass 190.
    EXPECT_NEAR(ToEuler(box.Rotation()).y, 10, 0.01f);
    // The lid starts at the box's height of 5 and is halfway to 1. Its x follows the parent's
    // move, since the tween writes nothing but the height.
    EXPECT_THAT(lid.Position(), IsNear(Vector3(7, 3, 0)));
}

TEST_F(TweenTest, APunchComesBackAndOnlyOscillationsGoBelowTheStart) {
    // The last number is the smallest size expected. From 2, a punch of 1 peaks at 3, and it dips
    // below 2 only if there is both an oscillation and some elasticity.
    for (const auto& [oscillations, elasticity, lowest] : {std::tuple{0, 1.f, 2.f}, {1, 0.f, 2.f}, {1, 0.75f, 1.5f}}) {
        Transform& box = Make(R"({"scale": [2, 2, 2]})");
        TweenPunchScale(box, {1, 1, 0}, 1, oscillations, elasticity);
        std::vector<float> sizes;
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            sizes.push_back(box.LocalScale().x);
        }
        EXPECT_NEAR(std::ranges::max(sizes), 3, 0.02f);
        EXPECT_NEAR(std::ranges::min(sizes), lowest, 0.02f);
        EXPECT_EQ(box.LocalScale(), Vector3(2));
    }
}

TEST_F(TweenTest, FollowsTheClockItWasGiven) {
    Time::Get().SetScale(0.5f);
    for (const TweenUpdate update : {TweenUpdate::Normal, TweenUpdate::Late, TweenUpdate::PhysicsStep}) {
        Transform& scaled = Make();
        Transform& unscaled = Make();
        TweenHeight(scaled, 2, 2).WithEase(Ease::Linear).WithUpdate(update);
        TweenHeight(unscaled, 2, 2).WithEase(Ease::Linear).WithUpdate(update).WithUnscaledTime();
        Step(60);
        // One second at half speed is a quarter of the 2 seconds, so the height is 0.5. The
        // margins allow for one physics step of 0.02 scaled seconds, which is 0.04 unscaled.
        EXPECT_NEAR(scaled.Position().y, 0.5f, 0.021f);
        EXPECT_NEAR(unscaled.Position().y, 1, 0.041f);
    }
}

TEST_F(TweenTest, ACallbackMayStartKillOrThrow) {
    Transform& box = Make();
    // Captures itself by reference to start its own successor. A negative duration ends at the
    // next update, and three frames give three completions, so a tween started in a callback waits
    // for the following frame.
    Callback again = [&] {
        ++_completions;
        TweenHeight(box, static_cast<float>(_completions), -1).Then(again);
    };
    TweenScale(box, Vector3(2), 0).Then([] { throw std::runtime_error("Snapped"); });
    Tween victim;
    TweenHeight(box, 0, 0).Then(again);
    // Its callback kills a tween that was started later and is due in the same frame. The scale
    // stays at 3, so the victim did not get its turn.
    TweenScale(box, Vector3(3), 0).Then([&] { victim.Kill(); });
    victim = TweenScale(box, Vector3(4), 0);

    Step(3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Snapped")));
    EXPECT_EQ(_completions, 3);
    EXPECT_EQ(box.LocalScale(), Vector3(3));
}

} // namespace
} // namespace fennick
