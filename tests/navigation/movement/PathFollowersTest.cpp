/*
 * Drives the two path followers, MoveByPath over the children of a path object and
 * MoveByPositionsPath over a list of points, and watches their waypoint index, callback, facing
 * and ground check. Runner and Walker build them from JSON; a test then calls StartMove, or lets
 * isMoveFromStart do it, and steps the engine. Waypoints count as reached from a short distance
 * away, so positions are compared with a tolerance. The ground check depends on a project layer
 * called Floor, which the first fixture defines and the second leaves out.
 */
#include "navigation/NavigationTypes.h"
#include "navigation/movement/MoveByPath.h"
#include "navigation/movement/MoveByPositionsPath.h"

#include "support/EngineTest.h"

namespace fennick::navigation {
namespace {

using namespace testing;

class PathFollowersTest : public EngineTest {
protected:
    // The ground probe finds its layer by the name Floor, so the project has to list it.
    // PathFollowersWithoutFloorTest overrides this to take the name away.
    void Configure(EngineOptions&) override { WriteAsset("Project", R"({"layers": ["Default", "Floor"]})"); }
    void Install(Engine&, TypeRegistry& types) override { RegisterTypes(types); }

    /// A runner at the origin beside a path object whose children stand at `points`, all from data alone.
    MoveByPath& Runner(const std::vector<Vector3>& points) {
        std::string waypoints;
        for (const Vector3& point : points) {
            // The separator goes in front of every waypoint but the first, since JSON allows no
            // trailing comma. Two points give {"position": [0, 0, 0]}, {"position": [3, 0, 0]}.
            waypoints += fmt::format("{}{{\"position\": [{}, {}, {}]}}", waypoints.empty() ? "" : ", ", point.x,
                                     point.y, point.z);
        }
        // "../Path" is resolved from the runner: up to Track, then down to its sibling. Having
        // both under Track also lets a test remove them with one Destroy.
        SceneObject& track = Spawn(fmt::format(R"({{"name": "Track", "children": [
            {{"name": "Path", "children": [{}]}},
            {{"name": "Runner", "components": [{{"type": "MoveByPath", "movePathTrans": "../Path"}}]}}]}})",
                                               waypoints));
        return track.FindChild("Runner")->Require<MoveByPath>();
    }

    // The fields are pasted in right after the type, so a text that is not empty has to begin with
    // a comma.
    MoveByPositionsPath& Walker(std::string_view fields = "") {
        return Spawn(fmt::format(R"({{"components": [{{"type": "MoveByPositionsPath"{}}}]}})", fields))
            .Require<MoveByPositionsPath>();
    }
};

TEST_F(PathFollowersTest, AnUnloopedPathCallsBackOnceNearItsLastWaypoint) {
    MoveByPath& runner = Runner({{0, 0, 0}, {3, 0, 0}, {3, 0, 3}});
    const Transform& transform = runner.GetTransform();
    std::vector<float> arrivals;
    // The distance is taken inside the callback, so it tells how far off the runner was at the
    // moment of arrival. The single element matched below also proves that the callback ran just
    // once.
    runner.StartMove([&] { arrivals.push_back(glm::distance(transform.Position(), Vector3(3, 0, 3))); }, false);
    EXPECT_EQ(runner.GetCurrentMoveIndex(), 1) << "the first child is where it starts from";
    RunFor(0.5);
    EXPECT_THAT(transform.Forward(), IsNear(Axis::Right, 0.01f)) << "it faces the waypoint";
    RunFor(4);
    ASSERT_THAT(arrivals, ElementsAre(Lt(0.5f)));
    EXPECT_FALSE(runner.GetIsMoving());
    EXPECT_TRUE(runner.GetIsFinishAtLeastOnce());
    EXPECT_EQ(runner.GetTargetTransform(), runner.GetLastTransform());
    EXPECT_EQ(transform.Position().y, 0);
}

TEST_F(PathFollowersTest, StartingWhileMovingChangesNothing) {
    MoveByPath& runner = Runner({{0, 0, 0}, {3, 0, 0}, {3, 0, 3}});
    std::vector<std::string> calls;
    runner.StartMove([&] { calls.emplace_back("first"); }, false);
    Step();
    // This start differs in both arguments. Had the loop flag been taken over, the path would go
    // round without an end and "first" would not be called either.
    runner.StartMove([&] { calls.emplace_back("second"); }, true);
    EXPECT_EQ(runner.GetCurrentMoveIndex(), 1);
    RunFor(5);
    EXPECT_THAT(calls, ElementsAre("first")) << "neither the callback nor the loop changed";
}

TEST_F(PathFollowersTest, ALoopedPathStartsAgainFromItsFirstWaypoint) {
    // Both paths have legs of 3, 3 and about 4.24 for the way back, so the two followers go round
    // at a similar pace. "/Path" is looked up from the root of the scene, and isMoveFromStart
    // stands in for a call of StartMove.
    WriteAsset("Scenes/Track", R"({"objects": [
        {"name": "Path", "children": [{"position": [0, 0, 0]}, {"position": [3, 0, 0]}, {"position": [3, 0, 3]}]},
        {"name": "Runner", "components": [{"type": "MoveByPath", "movePathTrans": "/Path", "isMoveFromStart": true}]},
        {"name": "Walker", "components": [{"type": "MoveByPositionsPath", "isMoveFromStart": true,
                                           "movePath": [[0, 0, 0], [0, 0, 3], [3, 0, 3]]}]}]})");
    // The scene has to be written before this, as the restarted engine loads it by name.
    Restart("Scenes/Track");
    const Handle<MoveByPath> runner = World::Get().Find<MoveByPath>();
    const Handle<MoveByPositionsPath> walker = World::Get().Find<MoveByPositionsPath>();
    std::vector<int> runnerIndices = {runner->GetCurrentMoveIndex()};
    std::vector<int> walkerIndices = {walker->GetCurrentMoveIndex()};
    // Indices are noted only when they change, so each list is the order of waypoints and not a
    // frame count. Five entries are enough to see the wrap from 2 to 0 and the step after it.
    for (int frame = 0; frame < 600 && (runnerIndices.size() < 5 || walkerIndices.size() < 5); ++frame) {
        Step();
        for (auto [indices, index] : {std::pair(&runnerIndices, runner->GetCurrentMoveIndex()),
                                      std::pair(&walkerIndices, walker->GetCurrentMoveIndex())}) {
            if (index != indices->back()) {
                indices->push_back(index);
            }
        }
    }
    EXPECT_THAT(runnerIndices, ElementsAre(0, 1, 2, 0, 1));
    EXPECT_THAT(walkerIndices, ElementsAre(0, 1, 2, 0, 1));
}

TEST_F(PathFollowersTest, WithoutMovingUpAWaypointIsReachedOnlyIfItIsLowEnough) {
    // The runner stays at height 0 and stops 0.2 short of the waypoint across the ground. From
    // there a waypoint 0.3 up is about 0.36 away and one 0.6 up about 0.63, and only the first is
    // within reach.
    for (const auto [height, isReached] : {std::pair(0.3f, true), std::pair(0.6f, false)}) {
        MoveByPath& runner = Runner({{0, 0, 0}, {3, height, 0}});
        int arrivals = 0;
        runner.StartMove([&] { ++arrivals; }, false);
        RunFor(3);
        EXPECT_EQ(arrivals, isReached ? 1 : 0) << height;
        EXPECT_EQ(runner.GetIsMoving(), !isReached) << height;
        EXPECT_EQ(runner.GetTransform().Position().y, 0) << height;
        if (!isReached) {
            EXPECT_NEAR(runner.GetTransform().Position().x, 2.8f, 0.06f) << "it holds at the edge of the buffer zone";
        }
        // The parent is Track, so path and runner go together before the next round builds its
        // own.
        Destroy(*runner.Owner().Parent());
        Step();
    }
}

TEST_F(PathFollowersTest, AnEmptyPathIsRefusedAndADifferentOneStartsAfresh) {
    MoveByPositionsPath& walker = Walker();
    walker.StartMove();
    EXPECT_TRUE(walker.GetIsMoving());
    Step();
    EXPECT_FALSE(walker.GetIsMoving()) << "without a path it stops at once";
    EXPECT_EQ(walker.GetTargetPosition(), Vector3());
    EXPECT_EQ(walker.GetLastPosition(), Vector3());
    // With no points the target and the last position fall back to zero, while asking for the
    // first one throws.
    EXPECT_THROW(walker.GetFirstPos(), InvalidOperationError);

    walker.SetMovePath({{0, 0, 0}, {2, 0, 0}, {2, 0, 2}});
    walker.StartMove();
    // The first leg of 2 is done by now and the second is still under way, so the calls below meet
    // a walker in the middle of its path.
    RunFor(0.8);
    EXPECT_EQ(walker.GetCurrentMoveIndex(), 2);
    // An empty path is turned down and changes nothing: the index and the old points stay.
    walker.SetMovePath({});
    EXPECT_EQ(walker.GetCurrentMoveIndex(), 2);
    EXPECT_EQ(walker.GetLastPosition(), Vector3(2, 0, 2));
    // Paths are compared by their points, so an equal list in a new vector does not send the
    // walker back to the start.
    walker.SetMovePath({{0, 0, 0}, {2, 0, 0}, {2, 0, 2}});
    EXPECT_EQ(walker.GetCurrentMoveIndex(), 2) << "the same path goes on";
    walker.SetMovePath({{5, 0, 0}, {6, 0, 0}});
    EXPECT_EQ(walker.GetCurrentMoveIndex(), 0);
    EXPECT_EQ(walker.GetTargetPosition(), Vector3(5, 0, 0));
    EXPECT_THAT(TakeMessages(), ElementsAre("MovePath = null", "No path found!"));
}

TEST_F(PathFollowersTest, TheGroundProbeSeesOnlyTheFloorLayerBelowIt) {
    // The top of this box is at 0. The feet are 1 above the walker, so at a height of 0.2 the ray
    // of 1.5 runs from 1.2 down to -0.3 and hits, while at 0.6 it runs from 1.6 to 0.1 and misses.
    Spawn(
        R"({"layer": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [4, 1, 4]}]})");
    Spawn(R"({"position": [10, -0.5, 0], "components": [{"type": "BoxCollider", "size": [4, 1, 4]}]})");
    auto& walker = Spawn(R"({"position": [0, 0.2, 0], "children": [{"name": "Feet", "position": [0, 1, 0]}],
        "components": [{"type": "MoveByPositionsPath", "isNeedCheckGround": true, "checkGroundPosTrans": "Feet"}]})")
                       .Require<MoveByPositionsPath>();
    const MoveByPositionsPath& unprobed = Walker();
    Step();
    EXPECT_FALSE(walker.GetIsOnGround()) << "not probed before its time";
    EXPECT_TRUE(unprobed.GetIsOnGround()) << "without a probe it counts as on the ground";
    RunFor(0.25);
    EXPECT_TRUE(walker.GetIsOnGround()) << "a ray of 1.5 from the feet reaches the floor";
    walker.GetTransform().SetPosition({0, 0.6f, 0});
    RunFor(0.25);
    EXPECT_FALSE(walker.GetIsOnGround()) << "too high";
    // The height is the one that worked over the first box, so the layer alone makes the
    // difference.
    walker.GetTransform().SetPosition({10, 0.2f, 0});
    RunFor(0.25);
    EXPECT_FALSE(walker.GetIsOnGround()) << "not the floor's layer";
}

TEST_F(PathFollowersTest, AWalkerTurnsTowardsItsTargetThroughItsPhysicsSwitcher) {
    for (const bool isRotateToTarget : {true, false}) {
        // Gravity is off so that the body does not fall. Automatic disabling is off too, because
        // the switcher turns nothing while physics is off.
        auto& walker = Spawn(fmt::format(R"({{"components": [
            {{"type": "RigidBody", "gravity": false}}, {{"type": "BoxCollider"}},
            {{"type": "PhysicsSwitcher", "rb": "#RigidBody", "col": "#BoxCollider", "isAutodisableOnStart": false}},
            {{"type": "MoveByPositionsPath", "physicsSwitcher": "#PhysicsSwitcher", "isRotateToTarget": {},
              "movePath": [[0, 0, 0], [6, 0, 0]]}}]}})",
                                         isRotateToTarget))
                           .Require<MoveByPositionsPath>();
        walker.StartMove();
        RunFor(0.8);
        const Transform& transform = walker.GetTransform();
        EXPECT_GT(transform.Position().x, 2) << isRotateToTarget;
        // The walker moves along +x in both rounds. Without isRotateToTarget it does so sideways,
        // still facing the way it was spawned.
        EXPECT_THAT(transform.Forward(), IsNear(isRotateToTarget ? Axis::Right : Axis::Forward, 0.01f))
            << isRotateToTarget;
        Destroy(walker.Owner());
        Step();
    }
}

// Repeats the setup with the layer named Ground instead, so that looking up Floor fails.
class PathFollowersWithoutFloorTest : public PathFollowersTest {
protected:
    void Configure(EngineOptions&) override { WriteAsset("Project", R"({"layers": ["Default", "Ground"]})"); }
};

TEST_F(PathFollowersWithoutFloorTest, AProjectWithoutTheFloorLayerIsToldOnceAndTheWalkerGoesOn) {
    // The box lies under the whole route, so the walker has something beneath it and only the
    // layer's name is wrong.
    Spawn(
        R"({"layer": "Ground", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [40, 1, 4]}]})");
    auto& walker = Spawn(R"({"position": [0, 0.5, 0], "components": [
        {"type": "MoveByPositionsPath", "isNeedCheckGround": true, "movePath": [[0, 0, 0], [6, 0, 0]]}]})")
                       .Require<MoveByPositionsPath>();
    walker.StartMove();
    RunFor(1);
    // The probe comes round several times in this second, yet just one error is expected.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("There is no layer named Floor")));
    EXPECT_FALSE(walker.GetIsOnGround()) << "no floor to stand on";
    EXPECT_NEAR(walker.GetTransform().Position().x, 3, 0.1f) << "the probe does not hold it up";
}

} // namespace
} // namespace fennick::navigation
