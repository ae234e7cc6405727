/*
 * Builds small scenes of bodies and colliders, lets time run and compares where things end up with
 * values worked out by hand. The simulation moves in fixed steps of 0.02 seconds, while transforms
 * show a position smoothed for the frame. Tests that count steps therefore pass 0.02 to Step, and
 * the others use RunFor or plain frames. Thing places an object with the given components, and
 * Restart gives a fresh scene where one test runs several cases in the same spot.
 */
#include "PhysicsFixture.h"
#include "engine/physics/LimbJoint.h"
#include "support/Allocations.h"

namespace fennick {
namespace {

using BodyTest = PhysicsFixture;

// The mass of 2 tells the force modes apart: Force and Impulse are divided by it, the other two
// are not.
constexpr std::string_view Weightless = R"({"type": "RigidBody", "gravity": false, "mass": 2})";

TEST_F(BodyTest, EveryShapeFallsOntoEveryFloorAndSleeps) {
    const std::string_view floors[] = {
        R"({"type": "BoxCollider", "size": [9, 1, 9], "center": [0, -0.5, 0]})",
        R"({"type": "MeshCollider", "mesh": {"parts": [{"shape": "Plane", "size": [9, 1, 9]}]}})"};
    const std::string_view shapes[] = {Box, Ball, R"({"type": "CapsuleCollider", "axis": "X"})",
                                       R"({"type": "MeshCollider", "mesh": {"parts": [{}]}})"};
    for (const std::string_view floor : floors) {
        for (const std::string_view shape : shapes) {
            Restart();
            Thing("Floor", {}, {floor});
            auto& body = Thing("Falling", {1.3f, 3, -2}, {Dynamic, shape}).Require<RigidBody>();
            RunFor(4);
            // Each shape reaches half a unit down from its centre, the capsule because it lies
            // along X, and both floors have their top at 0.
            EXPECT_NEAR(body.GetTransform().Position().y, 0.5f, 0.04f) << floor << shape;
            EXPECT_FALSE(body.IsAwake()) << floor << shape;
            // Bodies at rest must cost no allocation in a step.
            EXPECT_EQ(AllocationsDuring([&] { Step(5); }), 0U);
        }
    }
}

TEST_F(BodyTest, ASleepingBodyFallsWhenItsSupportGoes) {
    Ground();
    const std::function<void(SceneObject&)> removals[] = {
        [](SceneObject& shelf) { Destroy(shelf); }, [](SceneObject& shelf) { shelf.SetActive(false); },
        [](SceneObject& shelf) { shelf.GetTransform().SetPosition({0, 30, 30}); },
        [](SceneObject& shelf) { shelf.Require<RigidBody>().SetKinematic(false); }};
    // The scene is not restarted here, so each round moves 5 units along to keep clear of what the
    // last one left.
    for (float x = 0; const auto& remove : removals) {
        x += 5;
        SceneObject& shelf = Thing("Shelf", {x, 3, 0}, {Kinematic, Box});
        auto& vase = Thing("Vase", {x, 4, 0}, {Dynamic, Box}).Require<RigidBody>();
        RunFor(1.5);
        // The vase has to be asleep first, or its fall would not show that losing the shelf wakes
        // it.
        ASSERT_FALSE(vase.IsAwake());
        remove(shelf);
        RunFor(2);
        // It comes to rest at 0.5 on the ground, or at 1.5 when the shelf has fallen too and lies
        // below it.
        EXPECT_LT(vase.Position().y, 1.6f) << x;
    }
}

TEST_F(BodyTest, ForcesDragAndFrozenAxes) {
    for (const auto& [mode, speed] : {std::pair(ForceMode::Force, 1.0f),
                                      {ForceMode::Acceleration, 2},
                                      {ForceMode::Impulse, 50},
                                      {ForceMode::VelocityChange, 100}}) {
        auto& body = Thing("Pushed", {}, {Weightless}).Require<RigidBody>();
        body.SetFrozen(Freeze::PositionZ);
        body.AddForce({100, 0, 100}, mode);
        // The push counts for one step, though three are run. A force of 100 on mass 2 gives 100 /
        // 2 * 0.02 = 1 and an acceleration 100 * 0.02 = 2; the impulse gives 100 / 2 = 50 and the
        // velocity change the full 100. The part along the frozen Z is dropped.
        Step(3, 0.02);
        EXPECT_THAT(body.Velocity(), IsNear(Vector3(speed, 0, 0)));
        body.SetDrag(1);
        RunFor(1);
        // A drag of 1 leaves 1/e of the speed after one second, about 37 percent.
        EXPECT_NEAR(body.Velocity().x, speed / std::exp(1.0f), speed * 0.01f);
        EXPECT_THROW(body.SetVelocity(Vector3(std::nanf(""))), ArgumentError);
    }
}

TEST_F(BodyTest, FiftyStepsLookSmoothAtSixtyFrames) {
    auto& body = Thing("Gliding", {}, {Weightless, Ball}).Require<RigidBody>();
    body.SetVelocity({6, 0, 0});
    Step(3);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = body.GetTransform().Position().x;
        Step();
        // At speed 6 a step covers 0.12 and a frame 0.1. Without smoothing most frames would move
        // 0.12 and some not at all.
        ASSERT_NEAR(body.GetTransform().Position().x - before, 0.1f, 1e-3f);
    }
    body.GetTransform().SetPosition({0, 50, 0});
    Step(2);
    // A position set by hand is a jump: nothing is blended in from the old place, and the body
    // glides on from the new one.
    EXPECT_THAT(body.GetTransform().Position(), IsNear(Vector3(0.15f, 50, 0), 0.15f));
}

TEST_F(BodyTest, CollidersBelowABodyMoveAsOneAndLayersCanPassThrough) {
    Ground().SetLayer(LayerNamed("Wall"));
    SceneObject& table = Spawn(R"({"position": [0, 4, 0], "components": [{"type": "RigidBody"}], "children": [
        {"position": [-1, -1, 0], "components": [{"type": "BoxCollider"}]},
        {"position": [1, -1, 0], "components": [{"type": "BoxCollider"}]}]})");
    RunFor(2);
    // The boxes sit 1 below the body and reach another 0.5 down, so it rests at 1.5.
    EXPECT_THAT(table.GetTransform().Position(), IsNear(Vector3(0, 1.5f, 0), 0.1f));

    // Layers are changed on the parts while they rest on the ground. Ghost and Wall do not
    // collide, so the table falls through.
    table.ForEach(Search::All, [](SceneObject& part) { part.SetLayer(LayerNamed("Ghost")); });
    RunFor(2);
    EXPECT_LT(table.GetTransform().Position().y, -5);
}

TEST_F(BodyTest, ABouncyBallBouncesAndAKinematicBodyShoves) {
    Ground();
    auto& ball =
        Thing("Ball", {9, 5.5f, 0}, {Dynamic, R"({"type": "SphereCollider", "material": {"bounciness": 0.8}})"})
            .Require<RigidBody>();
    Transform& plough = Thing("Plough", {-2, 0.5f, 0}, {Kinematic, Box}).GetTransform();
    auto& crate = Thing("Crate", {0, 0.5f, 0}, {Dynamic, Box}).Require<RigidBody>();
    // 108 frames are 1.8 seconds. The ball drops 5 units in about 1 second and comes back with 0.8
    // of its speed, so it is then at the top of its first bounce: 0.8 * 0.8 * 5 = 3.2 above its
    // rest height of 0.5.
    for (int frame = 0; frame < 108; ++frame) {
        plough.SetPosition(plough.Position() + Vector3(0.04f, 0, 0));
        Step();
    }
    EXPECT_NEAR(ball.Position().y, 3.7f, 0.5f);
    // Moved through its transform, the kinematic plough pushes the crate ahead by about the width
    // of a box and does not pass into it.
    EXPECT_GT(crate.Position().x, plough.Position().x + 0.9f);
}

TEST_F(BodyTest, TheCentreOfMassLeansToTheLargerCollider) {
    constexpr std::string_view Beam = R"({"type": "BoxCollider", "size": [3, 1, 1], "center": [0, 4, 0]})";
    // The beam has 3 times the volume of the box, so the centre lies at (3 * 4 + 1 * 0) / 4 = 3,
    // measured from the body and not from the world.
    EXPECT_THAT(Thing("Hammer", {5, 5, 5}, {Kinematic, Box, Beam}).Require<RigidBody>().CenterOfMass(),
                IsNear(Vector3(0, 3, 0)));
}

TEST_F(BodyTest, SteppingByHand) {
    Physics::Get().SetAutomatic(false);
    const Transform& stone = Thing("Stone", {}, {Dynamic, Ball}).GetTransform();
    // With automatic stepping off, passing time moves nothing; only Simulate does.
    RunFor(1);
    EXPECT_EQ(stone.Position().y, 0);
    for (int step = 0; step < 10; ++step) {
        Physics::Get().Simulate(0.1f);
    }
    // Each call is one step that changes the speed first and the place after. Ten steps of 0.1 add
    // up to 0.01 * (1 + ... + 10) = 0.55, where an exact fall would give 0.5.
    EXPECT_NEAR(stone.Position().y, -9.81f * 0.55f, 1e-3f);
}

TEST_F(BodyTest, AJointHoldsItsLimbWithinEachLimit) {
    // The JSON below sets the two swings, 30 about Up and 50 about Forward. The twist about Right
    // keeps its default limits, which differ by direction: 70 one way and 20 the other.
    const std::tuple<Vector3, float> cases[] = {
        {Axis::Right, 70}, {-Axis::Right, 20}, {Axis::Up, 30}, {-Axis::Up, 30}, {Axis::Forward, 50}};
    for (const auto& [axis, limit] : cases) {
        Restart();
        SceneObject& torso = Spawn(R"({"components": [{"type": "RigidBody", "kinematic": true}], "children": [
            {"position": [1, 0, 0], "components": [{"type": "RigidBody", "gravity": false}, {"type": "BoxCollider"},
                {"type": "LimbJoint", "connectedBody": "..", "anchor": [-0.5, 0, 0],
                 "limits": {"swing1": {"limit": 30}, "swing2": {"limit": 50}}}]}]})");
        auto& limb = torso.Child(0).Require<RigidBody>();
        for (int step = 0; step < 150; ++step) {
            // Set anew before each step, 2 radians a second for 3 seconds would turn the limb by 6
            // radians, far past each limit, so only the joint can hold it back.
            limb.SetAngularVelocity(axis * 2.0f);
            Step(1, 0.02);
        }
        EXPECT_LT(Angle(limb.Rotation(), AngleAxis(limit, axis)), 5) << limit;
        // The joint's anchor must stay in place while the limb strains against its limit.
        EXPECT_THAT(limb.GetTransform().ToWorld({-0.5f, 0, 0}), IsNear(Vector3(0.5f, 0, 0), 0.05f));
    }
}

TEST_F(BodyTest, AChainOfLimbsGoesLimpAndStaysTogether) {
    Ground();
    SceneObject& hips = Spawn(R"({"position": [0, 3, 0], "rotation": [0, 0, 40],
        "components": [{"type": "RigidBody", "kinematic": true}, {"type": "BoxCollider"}], "children": [
        {"position": [1, 0, 0], "components": [{"type": "RigidBody", "kinematic": true}, {"type": "BoxCollider"},
            {"type": "LimbJoint", "connectedBody": "..", "anchor": [-0.5, 0, 0]}], "children": [
        {"position": [1, 0, 0], "components": [{"type": "RigidBody", "kinematic": true}, {"type": "BoxCollider"},
            {"type": "LimbJoint", "connectedBody": "..", "anchor": [-0.5, 0, 0]}]}]}]})");
    RunFor(0.2);
    // The hips' own body comes first and the limbs follow from parent to child. The loop below
    // relies on this order when it compares each limb with the one before.
    const auto limbs = hips.FindAllInChildren<RigidBody>();
    for (const auto& limb : limbs) {
        limb->SetKinematic(false);
    }
    RunFor(5);
    for (int i = 1; i < 3; ++i) {
        EXPECT_LT(limbs[i]->GetTransform().Position().y, 1);
        // The near end of each limb must still meet the far end of the one it hangs on.
        EXPECT_THAT(limbs[i]->GetTransform().ToWorld({-0.5f, 0, 0}),
                    IsNear(limbs[i - 1]->GetTransform().ToWorld({0.5f, 0, 0}), 0.05f));
    }
    // The middle body goes while joints on both sides still refer to it; the steps after that only
    // have to run.
    Destroy(limbs[1]);
    RunFor(0.2);
}

} // namespace
} // namespace fennick
