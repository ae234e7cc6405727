/*
 * Plays the Showcase scene from start to end and checks physics, triggers, animation, camera,
 * tweens, text and sound as they act on each other. Each test calls Restart first and looks its
 * objects up afterwards, since the lookups go to the current world. The scene is found through the
 * asset folders added in Configure, and its components through the types added in Install.
 */
#include "app/Install.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/canvas/Text.h"
#include "playtest/TriggerRelay.h"
#include "support/EngineTest.h"

namespace fennick {
namespace {

/// The engine's services together, in the scene that `playtest` also draws.
class ShowcaseTest : public EngineTest {
protected:
    void Configure(EngineOptions& options) override {
        options.assetFolders.push_back(SourceFolder() / "tests/scenes");
        options.assetFolders.push_back(SourceFolder() / "assets");
    }

    void Install(Engine& engine, TypeRegistry& types) override {
        app::Install(engine);
        types.Add<playtest::TriggerRelay>();
    }

    static SceneObject& Root(std::string_view name) { return *World::Get().FindRoot(name); }

    static std::vector<Vector3> CratePositions() {
        std::vector<Vector3> positions;
        // The order is that of the children, so back() is the same crate in each reading: the one
        // that rests at a height of about 3.5.
        for (const auto& crate : Root("Stack").Children()) {
            positions.push_back(crate->GetTransform().Position());
        }
        return positions;
    }
};

TEST_F(ShowcaseTest, TheFigureWalksRoundIntoTheTriggerAndKnocksTheStackOver) {
    Restart("Showcase");
    const Transform& figure = Root("Figure").GetTransform();
    const Transform& leg = Root("Figure").FindChild("LegL")->GetTransform();
    const Vector3 house = Root("Town").FindChild("Obstacle")->GetTransform().Position();
    int entries = 0;
    Root("Ring").Require<playtest::TriggerRelay>().Entered.Add([&] {
        ++entries;
        EXPECT_NEAR(CratePositions().back().y, 3.5f, 0.1f) << "the stack stands until it is hit";
    });

    float widestStride = 0;
    for (int frame = 0; frame < 12 * 60; ++frame) {
        Step();
        const Vector3 fromHouse = glm::abs(figure.Position() - house);
        // The larger of the two offsets counts, so the figure must keep outside a square around
        // the house. An offset of (3, 1) passes, while (2, 2) fails although its straight
        // distance, 2.83, is above 2.8.
        ASSERT_GT(std::max(fromHouse.x, fromHouse.z), 2.8f);
        ASSERT_THAT(Vector2(Camera::Main()->WorldToViewport(figure.Position())), IsNear(Vector2(0.5f), 0.3f));
        // The leg swings back through its rest pose, so the widest angle is kept rather than the
        // last one.
        widestStride = std::max(widestStride, Angle(leg.LocalRotation(), Quaternion()));
    }
    EXPECT_GT(widestStride, 30);
    EXPECT_EQ(entries, 1);
    EXPECT_THAT(figure.Position(), IsNear(Vector3(0, 0, -17), 0.05f));
    EXPECT_LT(CratePositions().back().y, 2);

    const std::vector<Vector3> firstRun = CratePositions();
    Restart("Showcase");
    RunFor(12);
    // The comparison is exact, without a tolerance: a second run of the same twelve seconds must
    // leave the crates in the very same places.
    EXPECT_EQ(CratePositions(), firstRun);
}

TEST_F(ShowcaseTest, TheButtonAnswersATapWithATweenAndASound) {
    Restart("Showcase");
    Step();
    SceneObject& button = *Root("Interface").FindChild("Button");
    // Halfway across the default screen of 540 by 960 and a tenth of its height.
    Tap({270, 96});
    Step(3);
    EXPECT_GT(button.GetTransform().LocalScale().x, 1.02f);
    EXPECT_TRUE(button.Require<AudioSource>().IsPlaying());
    EXPECT_EQ(button.FindInChildren<Text>()->GetText(), "Thanks! Спасибо!");

    RunFor(1);
    EXPECT_THAT(button.GetTransform().LocalScale(), IsNear(Vector3(1)));
    EXPECT_FALSE(button.Require<AudioSource>().IsPlaying());
}

} // namespace
} // namespace fennick
