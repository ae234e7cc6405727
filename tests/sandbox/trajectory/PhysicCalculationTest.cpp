/*
 * Runs throws through PhysicCalculation, which steps the physics world with a launched copy of a
 * template, and checks both the returned path and that the scene comes back unchanged. The fixture
 * writes the step counts and the thrown body as assets, then each test spawns its scene from JSON
 * and compares state from before and after ShowTrajectory. Bodies take part through
 * PhysicCalculatedBody, which also raises the end event and makes reactors ignore simulated
 * contacts. The last two tests cover the display fed by such a simulation and the wrapper that
 * forwards velocities to a RigidBody.
 */
#include "sandbox/trajectory/PhysicCalculation.h"
#include "../PlaygroundTest.h"
#include "engine/data/Assets.h"
#include "engine/math/Rotations.h"
#include "engine/scene/World.h"
#include "sandbox/trajectory/PhysicBodyBase.h"
#include "sandbox/trajectory/PhysicCalculatedBody.h"
#include "sandbox/trajectory/TrajectoryDisplay.h"

namespace fennick::sandbox {
namespace {

using namespace testing;

/// Counts the contacts it is let to react to.
class CountingReact final : public PhysicReact {
public:
    int contacts = 0;

private:
    void OnContactEnterSave(const Collision& /*collision*/) override { ++contacts; }
};

class PhysicCalculationTest : public PlaygroundTest {
protected:
    // Without this registration the scene JSON below could not name CountingReact as a component
    // type.
    void InstallMore(TypeRegistry& types) override { types.Add<CountingReact>(); }

    void SetUp() override {
        PlaygroundTest::SetUp();
        // At 0.02 s a step, 100 steps make a path of two seconds. Ten balls on every fifth point
        // reach from point 0 to point 45.
        WriteAsset("Configs/TrajectoryConfig", R"({"type": "TrajectoryConfig", "_objectsCount": 10,
            "_simulationFramesCount": 100, "_emitBallEachSimulationStep": 5})");
        WriteAsset("Thrown", R"({"name": "Thrown", "components": [
            {"type": "RigidBody"}, {"type": "SphereCollider", "radius": 0.25}]})");
    }

    static Asset<SceneObject> Thrown() { return Assets::Get().Find<SceneObject>("Thrown"); }

    // Compared before and after a simulation, this count gives away a launched copy that was left
    // in the world.
    static int BodiesInWorld() { return static_cast<int>(World::Get().FindAll<RigidBody>(Search::All).size()); }
};

TEST_F(PhysicCalculationTest, APreSimulationFollowsTheLaunchedCopyAndPutsEveryRegisteredBodyBack) {
    Floor();
    SceneObject& crate = Spawn(R"({"name": "Crate", "position": [4, 3, 6], "components": [
        {"type": "RigidBody"}, {"type": "BoxCollider"}, {"type": "Tally"},
        {"type": "PhysicCalculatedBody", "OnEndSimulate": [{"target": "#Tally", "operation": "Count"}],
         "_disableBySimulation": ["#Tally"]}]})");
    SceneObject& resting = Spawn(R"({"name": "Resting", "position": [-4, 0.5, 0], "components": [
        {"type": "RigidBody"}, {"type": "BoxCollider"}, {"type": "Tally"},
        {"type": "PhysicCalculatedBody", "OnEndSimulate": [{"target": "#Tally", "operation": "Count"}]}]})");
    // The crate hangs in the air and is already falling after this run, so its pose and velocities
    // are set and recorded only afterwards.
    RunFor(0.1);
    RigidBody& body = crate.Require<RigidBody>();
    body.SetVelocity({-1, 2, 0.5f});
    body.SetAngularVelocity({0.3f, 1, 0});
    body.SetRotation(FromEuler({0, 30, 10}));
    // Read after the setters and straight before the simulation, because these are the values that
    // have to come back.
    const Vector3 position = body.Position();
    const Quaternion rotation = body.Rotation();
    const int bodies = BodiesInWorld();

    PhysicCalculation physic;
    const auto& result = physic.ShowTrajectory(Thrown(), {0, 2, 0}, {3, 4, 0}, {0, 0, 5});

    // Each point is where the copy is after one more step.
    EXPECT_NEAR(result.Points[0].x, 3 * 0.02f, 1e-3);
    // Point 5 lies six steps or 0.12 s into the flight, so y is about 2 + 0.48 - 0.07 = 2.41.
    EXPECT_GT(result.Points[5].y, 2) << "launched upwards, not dropped from rest";
    ASSERT_TRUE(result.FirstCollisionPoint);
    EXPECT_NEAR(result.FirstCollisionPoint->y, 0, 0.05) << "it comes down on the floor";
    // The centre falls from 2 to 0.25, the radius of the sphere, in about 1.13 s. At 3 units a
    // second that puts the contact near x = 3.4.
    EXPECT_GT(result.FirstCollisionPoint->x, 3);

    EXPECT_THAT(body.Position(), IsNear(position));
    // A quaternion and its negative are the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(body.Rotation(), rotation)), 1, 1e-6);
    EXPECT_THAT(body.Velocity(), IsNear(Vector3(-1, 2, 0.5f)));
    EXPECT_THAT(body.AngularVelocity(), IsNear(Vector3(0.3f, 1, 0)));
    // Compared with the spawn position and not a recorded one, so the tolerance also has to cover
    // any settling during the first 0.1 s.
    EXPECT_THAT(resting.Require<RigidBody>().Position(), IsNear(Vector3(-4, 0.5f, 0), 1e-3));
    EXPECT_TRUE(crate.Require<Tally>().IsEnabled()) << "the behaviour is back on";
    // This Tally is listed in _disableBySimulation, yet the end event still has to reach it, and
    // exactly once for one simulation.
    EXPECT_EQ(crate.Require<Tally>().count, 1);
    EXPECT_EQ(resting.Require<Tally>().count, 1);
    EXPECT_FALSE(crate.Require<PhysicCalculatedBody>().IsSimulate());
    EXPECT_TRUE(Physics::Get().IsAutomatic());
    EXPECT_EQ(BodiesInWorld(), bodies) << "the copy is gone at once";

    // Matching values are not enough: ordinary frames must move the crate again, here with its
    // restored velocity of -1 along x.
    RunFor(0.5);
    EXPECT_LT(body.Position().x, position.x) << "the crate flies on as it was going";
}

TEST_F(PhysicCalculationTest, TheCopyIsLaunchedSpinningToo) {
    // Its weight sits a unit beside its origin, so a spin swings the origin round the weight.
    WriteAsset("Spinner", R"({"name": "Spinner", "components": [
        {"type": "RigidBody", "gravity": false, "angularDrag": 0}],
        "children": [{"position": [1, 0, 0], "components": [{"type": "SphereCollider", "radius": 0.25}]}]})");
    const Asset<SceneObject> spinner = Assets::Get().Find<SceneObject>("Spinner");
    PhysicCalculation physic;
    // The control case: without gravity, velocity or spin the copy has to end where it started, so
    // the movement below comes from the spin alone.
    EXPECT_THAT(physic.ShowTrajectory(spinner, {0, 2, 0}, {}, {}).Points.back(), IsNear(Vector3(0, 2, 0)));
    // Half a turn about the vertical over the two seconds of the path.
    const auto& points = physic.ShowTrajectory(spinner, {0, 2, 0}, {}, {0, Pi / 2, 0}).Points;
    // The weight stays at (1, 2, 0) and the origin starts one unit to its left. Point 49 is 50
    // steps or one second in, a quarter turn, which takes the offset (-1, 0, 0) to (0, 0, 1).
    // After the full half turn it is (1, 0, 0), hence x = 2 below.
    EXPECT_THAT(points[49], IsNear(Vector3(1, 2, 1), 0.05f));
    EXPECT_THAT(points.back(), IsNear(Vector3(2, 2, 0), 0.05f));
}

TEST_F(PhysicCalculationTest, AFailedPreSimulationStillLeavesTheSceneAsItWas) {
    SceneObject& crate = Spawn(R"({"position": [4, 3, 0], "components": [
        {"type": "RigidBody"}, {"type": "BoxCollider"}, {"type": "PhysicCalculatedBody"}]})");
    RigidBody& body = crate.Require<RigidBody>();
    body.SetVelocity({1, 0, 0});
    PhysicCalculation physic;
    // The empty template makes the call throw in place of returning a path. The checks after it
    // show that automatic stepping, the velocity and the simulate flag are put back on this way
    // out too.
    EXPECT_THROW(physic.ShowTrajectory({}, {0, 2, 0}, {3, 4, 0}, {}), NullReferenceError);
    EXPECT_TRUE(Physics::Get().IsAutomatic());
    EXPECT_THAT(body.Velocity(), IsNear(Vector3(1, 0, 0)));
    EXPECT_FALSE(crate.Require<PhysicCalculatedBody>().IsSimulate());
}

TEST_F(PhysicCalculationTest, AReactorIgnoresTheContactsOfAPreSimulationUntilTheFrameEnds) {
    Floor();
    SceneObject& ball = Spawn(R"({"position": [0, 0.4, 0], "components": [
        {"type": "RigidBody"}, {"type": "SphereCollider", "radius": 0.25}, {"type": "CountingReact"},
        {"type": "PhysicCalculatedBody", "_reactors": ["#CountingReact"]}]})");
    // The ball hangs 0.15 above the floor, since its centre is at 0.4 and its radius is 0.25. It
    // would land after about 0.17 s, well within the two simulated seconds, so a count of zero is
    // not just a ball that never arrived.
    CountingReact& react = ball.Require<CountingReact>();

    PhysicCalculation physic;
    // Thrown five units to the side, so that the copy does not touch the ball itself.
    physic.ShowTrajectory(Thrown(), {5, 2, 0}, {}, {});
    EXPECT_EQ(react.contacts, 0) << "the ball met the floor in the simulation only";
    EXPECT_TRUE(react.IsSimulationEnabled()) << "for the rest of this frame";
    // The ignoring outlasts ShowTrajectory and is lifted by this step, so a reactor must not be
    // expected to count again within the same frame.
    Step();
    EXPECT_FALSE(react.IsSimulationEnabled());

    RunFor(0.5);
    EXPECT_EQ(react.contacts, 1) << "the real fall counts";

    // Deactivated before the frame ends, it still stops ignoring contacts.
    physic.ShowTrajectory(Thrown(), {5, 2, 0}, {}, {});
    // The ball is inactive during the very step that would end the ignoring, so the reset may not
    // depend on it being active then.
    ball.SetActive(false);
    Step();
    ball.SetActive(true);
    EXPECT_FALSE(react.IsSimulationEnabled());
}

TEST_F(PhysicCalculationTest, ADisplayInPhysicModeShowsTheSimulatedPathUpToTheSecondBounce) {
    WriteAsset("Bouncy", R"({"type": "PhysicsMaterial", "bounciness": 0.8})");
    WriteAsset("Thrown", R"({"name": "Thrown", "components": [
        {"type": "RigidBody"}, {"type": "SphereCollider", "radius": 0.25, "material": "Bouncy"}]})");
    WriteAsset("Configs/TrajectoryConfig", R"({"type": "TrajectoryConfig", "_objectsCount": 10,
        "_simulationFramesCount": 100, "_emitBallEachSimulationStep": 10})");
    Floor();
    auto& display = Spawn(R"({"position": [0, 2, 0], "components": [{"type": "TrajectoryDisplay",
        "_bulletTemplate": "Thrown", "_velocity": [4, 1, 0], "UsePhysicMode": true}]})")
                        .Require<TrajectoryDisplay>();
    // Taken after the display has spawned, so the bodies of its own balls are included and only a
    // leftover copy could change the number.
    const int bodies = BodiesInWorld();
    display.UpdateTrajectory({});
    PhysicCalculation physic;
    // Repeats the display's throw with the same template, start and velocity. The two paths can
    // only agree if the first simulation left the world as it was.
    const auto& result = physic.ShowTrajectory(Thrown(), {0, 2, 0}, {4, 1, 0}, {});
    ASSERT_TRUE(result.SecondCollisionPointIndex);
    const int end = *result.SecondCollisionPointIndex;
    ASSERT_LT(end, 90) << "the path ends before the balls run out";

    int shown = 0;
    for (const Handle<SceneObject>& ball : display.Instances()) {
        if (ball->IsActive()) {
            // The index counts active balls only, so this also demands that the visible balls are
            // the first ones, without gaps.
            EXPECT_THAT(ball->GetTransform().Position(), IsNear(result.Points[static_cast<std::size_t>(shown * 10)]));
            ++shown;
        }
    }
    // The division rounds down and the ball on point 0 adds one: an end at 73 would show the balls
    // at 0 to 70, which is 8.
    EXPECT_EQ(shown, end / 10 + 1);
    EXPECT_EQ(BodiesInWorld(), bodies);

    // The balls are copies of the thrown body, but they only show: nothing falls or gets in the way.
    RunFor(0.5);
    EXPECT_THAT(display.Instances()[1]->GetTransform().Position(), IsNear(result.Points[10]));
    EXPECT_FALSE(display.Instances()[1]->Require<RigidBody>().Collides());
}

TEST_F(PhysicCalculationTest, ABodyWrapperPassesTheVelocitiesToItsRigidBody) {
    SceneObject& object = Spawn(R"({"components": [{"type": "PhysicBodyWrapper"}]})");
    PhysicBodyBase& wrapper = object.Require<PhysicBodyBase>();
    ASSERT_TRUE(object.Find<RigidBody>()) << "it brings its body";
    wrapper.SetVelocity({1, 2, 3});
    wrapper.SetAngularVelocity({0, 1, 0});
    EXPECT_EQ(object.Require<RigidBody>().Velocity(), Vector3(1, 2, 3));
    EXPECT_EQ(wrapper.AngularVelocity(), Vector3(0, 1, 0));

    // From here on the wrapper has lost its body: getters must return zero and setters must do
    // nothing but log.
    Destroy(object.Require<RigidBody>());
    Step();
    // Drops what was logged so far, so that the list below holds just the four messages of the
    // calls that follow, in call order.
    TakeMessages();
    EXPECT_EQ(wrapper.Velocity(), Vector3());
    wrapper.SetVelocity({1, 0, 0});
    EXPECT_EQ(wrapper.AngularVelocity(), Vector3());
    wrapper.SetAngularVelocity({1, 0, 0});
    EXPECT_THAT(TakeMessages(), ElementsAre(HasSubstr("velocity get"), HasSubstr("velocity set"),
                                            HasSubstr("angular velocity get"), HasSubstr("angular velocity set")));
}

} // namespace
} // namespace fennick::sandbox
