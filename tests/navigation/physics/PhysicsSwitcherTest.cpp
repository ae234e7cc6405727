/*
 * Tests PhysicsSwitcher, which flips a rigid body and its collider between a physical mode and a
 * kinematic trigger, can switch physics off by itself after a second, and turns the body smoothly.
 * The tests change the mode or arm the countdown, run the engine and read the state back from the
 * body and the collider as well as from the switcher. The waits stop just before and just after
 * the second is up. Turning works only while physics is on, so the tests that need a turn switch
 * the countdown off.
 */
#include "navigation/physics/PhysicsSwitcher.h"
#include "navigation/NavigationTypes.h"

#include "engine/render/MeshRenderer.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Lifecycle.h"
#include "support/EngineTest.h"

namespace fennick::navigation {
namespace {

using namespace testing;

class PhysicsSwitcherTest : public EngineTest {
protected:
    void Install(Engine&, TypeRegistry& types) override { RegisterTypes(types); }

    // The fields follow the last entry of the component, so a text that is not empty has to begin
    // with a comma. Gravity is off to keep the body in place.
    PhysicsSwitcher& Switcher(std::string_view fields = "") {
        return Spawn(fmt::format(R"({{"components": [
            {{"type": "RigidBody", "gravity": false}}, {{"type": "BoxCollider"}},
            {{"type": "PhysicsSwitcher", "rb": "#RigidBody", "col": "#BoxCollider"{}}}]}})",
                                 fields))
            .Require<PhysicsSwitcher>();
    }
};

TEST_F(PhysicsSwitcherTest, PhysicsGoesOffASecondAfterEnablingAndBackOnForGood) {
    PhysicsSwitcher& switcher = Switcher();
    const RigidBody& body = *switcher.GetRigidBody();
    const Collider& collider = *switcher.GetCollider();
    EXPECT_FALSE(body.IsKinematic());
    EXPECT_FALSE(collider.IsTrigger());
    RunFor(0.95);
    EXPECT_TRUE(switcher.GetIsPhysicsEnabled());
    RunFor(0.1);
    EXPECT_FALSE(switcher.GetIsPhysicsEnabled());
    EXPECT_TRUE(body.IsKinematic());
    EXPECT_TRUE(collider.IsTrigger());

    // Switching on by hand starts no new countdown, so the mode outlasts the 3 s below.
    switcher.SetPhysicsEnabled(true);
    RunFor(3);
    EXPECT_FALSE(body.IsKinematic());
    EXPECT_FALSE(collider.IsTrigger());

    // Each enabling arms it again.
    switcher.SetEnabled(false);
    switcher.SetEnabled(true);
    RunFor(1.05);
    EXPECT_TRUE(body.IsKinematic());
}

TEST_F(PhysicsSwitcherTest, ACountdownHoldsWhileDisabledAndEndsWhenDisarmed) {
    // With isAutodisableOnStart off, enabling the component arms nothing by itself. The enabling
    // further down can therefore only resume the countdown that was armed by hand.
    PhysicsSwitcher& switcher = Switcher(R"(, "isAutodisableOnStart": false)");
    switcher.SetAutodisableEnabled(true);
    RunFor(0.5);
    switcher.SetEnabled(false);
    // These 2 s do not count. The countdown stands at 0.5 s before them, at 0.9 s after the next
    // wait and at 1.1 s after the one that follows, where physics goes off.
    RunFor(2);
    switcher.SetEnabled(true);
    RunFor(0.4);
    EXPECT_TRUE(switcher.GetIsPhysicsEnabled());
    RunFor(0.2);
    EXPECT_FALSE(switcher.GetIsPhysicsEnabled());

    switcher.SetPhysicsEnabled(true);
    switcher.SetAutodisableEnabled(true);
    RunFor(0.5);
    // Disarming half way drops the countdown, so physics is still on 1.5 s after it was armed.
    switcher.SetAutodisableEnabled(false);
    RunFor(1);
    EXPECT_TRUE(switcher.GetIsPhysicsEnabled());
}

TEST_F(PhysicsSwitcherTest, OnlyARunningCountdownCostsAnythingEachFrame) {
    Step();
    // The counts are taken before the switchers exist, so that whatever the engine runs itself
    // does not matter.
    const std::size_t updates = Lifecycle::Get().ListedCount(FrameHook::Update);
    const std::size_t routines = RoutineScheduler::Get().RunningCount();
    Switcher(R"(, "isAutodisableOnStart": false)");
    const PhysicsSwitcher& armed = Switcher();
    Step(2);
    EXPECT_EQ(Lifecycle::Get().ListedCount(FrameHook::Update), updates);
    // Only the armed switcher adds a routine, and neither of the two adds a per-frame update. The
    // routine is gone again once the countdown has ended.
    EXPECT_EQ(RoutineScheduler::Get().RunningCount(), routines + 1);
    RunFor(1);
    EXPECT_FALSE(armed.GetIsPhysicsEnabled());
    EXPECT_EQ(RoutineScheduler::Get().RunningCount(), routines);
}

TEST_F(PhysicsSwitcherTest, AStartWithPhysicsOffIsAKinematicTrigger) {
    PhysicsSwitcher& switcher = Switcher(R"(, "isPhysicsEnabled": false, "isAutodisableOnStart": false)");
    EXPECT_TRUE(switcher.GetRigidBody()->IsKinematic());
    EXPECT_TRUE(switcher.GetCollider()->IsTrigger());
    RunFor(2);
    EXPECT_TRUE(switcher.GetRigidBody()->IsKinematic());
}

TEST_F(PhysicsSwitcherTest, TheSameModeAgainLeavesTheColliderAlone) {
    PhysicsSwitcher& switcher = Switcher(R"(, "isAutodisableOnStart": false)");
    switcher.SetIsSolid(false);
    // Physics is on already, so this call does nothing and the collider stays the trigger that
    // SetIsSolid(false) made it.
    switcher.SetPhysicsEnabled(true, false);
    EXPECT_TRUE(switcher.GetCollider()->IsTrigger());
    // With true as the second argument the mode is applied even though it has not changed, which
    // makes the collider solid. GetIsSolid still gives what SetIsSolid was last told.
    switcher.SetPhysicsEnabled(true, true);
    EXPECT_FALSE(switcher.GetCollider()->IsTrigger());
    EXPECT_FALSE(switcher.GetIsSolid());
}

TEST_F(PhysicsSwitcherTest, ADebugMarkerShowsTheMode) {
    // No "col" is given, so this also covers a switcher without a collider. The marker is inactive
    // in the data and has to be activated by the switcher; it is green while physics is on and red
    // once the countdown has switched it off.
    SceneObject& object = Spawn(R"({"components": [{"type": "RigidBody", "gravity": false},
        {"type": "PhysicsSwitcher", "rb": "#RigidBody", "isDebugEnabled": true,
         "debugHolderTrans": "Marker", "debugSprRenderer": "Marker#MeshRenderer"}],
        "children": [{"name": "Marker", "active": false, "components": [{"type": "MeshRenderer"}]}]})");
    const auto& marker = object.FindChild("Marker")->Require<MeshRenderer>();
    EXPECT_TRUE(marker.Owner().IsActive());
    EXPECT_EQ(marker.Tint(), Color(0, 1, 0, 1));
    RunFor(1.1);
    EXPECT_EQ(marker.Tint(), Color(1, 0, 0, 1));
}

TEST_F(PhysicsSwitcherTest, ASecondTurnWhileTheFirstRunsOnlyHoldsTheBodyStill) {
    PhysicsSwitcher& switcher = Switcher(R"(, "isAutodisableOnStart": false)");
    RigidBody& body = *switcher.GetRigidBody();
    switcher.SetRotationEuler({0, 90, 0});
    RunFor(0.3);
    body.SetVelocity({1, 0, 0});
    body.SetAngularVelocity({0, 1, 0});
    // The first turn is still running, so the 200 degrees are dropped and the body ends at 90. The
    // velocities are read without a step in between, which shows that the call itself clears them.
    switcher.SetRotationEuler({0, 200, 0});
    EXPECT_EQ(body.Velocity(), Vector3());
    EXPECT_EQ(body.AngularVelocity(), Vector3());
    RunFor(0.5);
    EXPECT_THAT(switcher.GetRotationEuler(), IsNear(Vector3(0, 90, 0), 0.01f));

    // The first has ended, so another may start.
    switcher.SetRotationEuler({0, 180, 0});
    RunFor(0.8);
    EXPECT_THAT(switcher.GetRotationEuler(), IsNear(Vector3(0, 180, 0), 0.01f));
}

TEST_F(PhysicsSwitcherTest, WithPhysicsOffNothingTurns) {
    PhysicsSwitcher& switcher = Switcher(R"(, "isPhysicsEnabled": false)");
    switcher.SetRotationEuler({0, 90, 0});
    RunFor(1);
    EXPECT_THAT(switcher.GetRotationEuler(), IsNear(Vector3(), 0.01f));
}

TEST_F(PhysicsSwitcherTest, TurningToAPointYawsAndKeepsPitchAndRoll) {
    PhysicsSwitcher& switcher = Switcher(R"(, "isAutodisableOnStart": false)");
    switcher.GetTransform().SetRotation(FromEuler({10, 0, 20}));
    EXPECT_THAT(switcher.GetInitRotationEuler(), IsNear(Vector3(), 0.01f)) << "as it was created";
    // The point lies along +x, which means a yaw of 90. Its height of 3 has no effect on the
    // pitch, which stays at 10, nor on the roll of 20.
    switcher.RotateToPosition({5, 3, 0});
    RunFor(1);
    EXPECT_THAT(switcher.GetRotationEuler(), IsNear(Vector3(10, 90, 20), 0.01f));
}

} // namespace
} // namespace fennick::navigation
