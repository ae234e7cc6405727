/*
 * Drops bodies onto a trigger pad and checks that a player is thrown to the pad's target while
 * other bodies are left alone. Most tests go through physics contact, and one calls the jump
 * directly to compare velocities exactly. The flight is judged by how near the body ever comes to
 * the target, since it does not have to stop there.
 */
#include "sandbox/obstacles/Booster.h"
#include "../PlaygroundTest.h"
#include "engine/core/Errors.h"
#include "engine/scene/Transform.h"
#include "sandbox/player/SinglePlayer.h"

namespace fennick::sandbox {
namespace {

using namespace testing;

class BoosterTest : public PlaygroundTest {
protected:
    /// A pad at the origin that throws the player onto a point 6 units along +x.
    SceneObject& Pad() {
        return Spawn(R"({"name": "Pad", "components": [{"type": "BoxCollider", "size": [2, 1, 2], "trigger": true},
            {"type": "Booster", "_target": "Target"}], "children": [{"name": "Target", "position": [6, 0.5, 0]}]})");
    }

    /// A ball dropped onto the pad.
    SceneObject& Ball(bool isPlayer) {
        // The extra component brings its own leading comma, so the list stays valid for a crate as
        // well.
        return Spawn(fmt::format(R"({{"name": "{}", "position": [0, 1.5, 0], "components": [
            {{"type": "RigidBody"}}, {{"type": "SphereCollider", "radius": 0.5}} {}]}})",
                                 isPlayer ? "Player" : "Crate", isPlayer ? R"(, {"type": "SinglePlayer"})" : ""));
    }

    /// How near the body comes to the point over that many seconds.
    float NearestApproach(const RigidBody& body, const Vector3& point, double seconds) {
        // Positions are sampled once after each step, so a fast body can pass the point between
        // two samples. Callers need a tolerance for that, here 0.3.
        float nearest = Infinity;
        for (int frame = 0; frame < seconds / FrameSeconds; ++frame) {
            Step();
            nearest = std::min(nearest, glm::distance(body.Owner().GetTransform().Position(), point));
        }
        return nearest;
    }
};

TEST_F(BoosterTest, ThePlayerSteppingOnThePadIsThrownOntoTheTargetAndNothingElseIs) {
    Floor();
    Pad();
    SceneObject& crate = Ball(false);
    RunFor(1);
    EXPECT_THAT(crate.GetTransform().Position(), IsNear(Vector3(0, 0.5f, 0), 0.05f))
        << "a body that is not the player just lands on the pad";
    // The crate rests in the pad's middle and reaches up to 1, just where the lower edge of the
    // next ball starts, so it would block the player's fall.
    Destroy(crate);

    SceneObject& player = Ball(true);
    EXPECT_LT(NearestApproach(player.Require<RigidBody>(), {6, 0.5f, 0}, 2), 0.3f);
}

TEST_F(BoosterTest, TheShippedPlayerCanBeThrown) {
    Floor();
    Pad();
    // The position already lies inside the pad's trigger box, which reaches up to 0.5.
    SceneObject& player = Spawn(R"({"template": "Templates/Sandbox/Player/Player", "position": [0, 0.2, 0]})");
    ASSERT_TRUE(player.Find<SinglePlayer>());
    EXPECT_LT(NearestApproach(player.Require<RigidBody>(), {6, 0.5f, 0}, 2), 0.3f);
    EXPECT_THAT(player.GetTransform().Rotation() * Axis::Up, IsNear(Axis::Up)) << "and it lands on its feet";
}

TEST_F(BoosterTest, AnOutOfReachTargetLeavesTheBodyAsItWas) {
    Booster& booster = Pad().Require<Booster>();
    booster.Owner().FindChild("Target")->GetTransform().SetPosition({1, -10, 0});
    RigidBody& body = Spawn(R"({"position": [0, 0, 0], "components": [{"type": "RigidBody", "gravity": false}]})")
                          .Require<RigidBody>();
    body.SetVelocity({0, 1, 0});
    // No step runs between setting the velocity and reading it, so nothing but the jump could
    // change it and an exact comparison holds.
    booster.Jump(body);
    EXPECT_EQ(body.Velocity(), Vector3(0, 1, 0));
}

TEST_F(BoosterTest, APlayerWithoutARigidBodyCannotBeThrown) {
    // The player stands as scenery, so the pad comes to it as a moving kinematic body.
    Spawn(R"({"name": "Statue", "position": [4, 0, 0], "components": [
        {"type": "SphereCollider", "radius": 0.5}, {"type": "SinglePlayer"}]})");
    SceneObject& pad = Pad();
    pad.Add<RigidBody>([](RigidBody& body) { body.SetKinematic(true); });
    // The kinematic body carries the trigger onto the statue, which has no body to move by itself.
    pad.Require<RigidBody>().SetPosition({4, 0, 0});
    RunFor(0.1);
    // The pad overlaps the statue for several frames, yet one error is expected: it belongs to the
    // entry and not to every frame of contact.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The player Statue has no rigid body")));
}

} // namespace
} // namespace fennick::sandbox
