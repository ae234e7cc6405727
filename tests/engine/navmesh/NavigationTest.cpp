/*
 * Spawns a level of plain colliders, lets two NavSurface components turn it into one mesh for each
 * agent kind, and checks both the path queries and the agents that walk the paths. FindPath and
 * Nearest move a given point onto the mesh before they answer, so goals inside a house or above
 * the ground still work. An agent plans once in SetDestination and then follows its corners step
 * by step. The level refers to a layer and an asset that Configure writes, so these must exist
 * before it is spawned.
 */
#include "engine/navmesh/Navigation.h"

#include "engine/data/Assets.h"
#include "engine/navmesh/NavAgent.h"
#include "support/Allocations.h"
#include "support/EngineTest.h"

namespace fennick {
namespace {

using namespace testing;

constexpr Vector3 South = {0, 0, -15};
constexpr Vector3 North = {0, 0, 15};

/// A 40 by 40 square with a 10 by 10 house in the middle, which giants walk through, and an island to the east.
class NavigationTest : public EngineTest {
protected:
    void Configure(EngineOptions&) override {
        WriteAsset("Project", R"({"layers": ["Default", "Houses"]})");
        WriteAsset("Giant", R"({"type": "AgentKind", "radius": 2, "cellSize": 0.5})");
    }

    void SetUp() override {
        EngineTest::SetUp();
        // The second surface gathers the layer Default alone, so the house in Houses is no
        // obstacle to a Giant. The tops of the ground and the island lie at height 0, with a gap
        // from x 20 to 26 between them that no path can cross.
        _level = Spawn(R"({
            "components": [{"type": "NavSurface"}, {"type": "NavSurface", "kind": "Giant", "layers": ["Default"]}],
            "children": [
                {"position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]},
                {"position": [30, -0.5, 0], "components": [{"type": "BoxCollider", "size": [8, 1, 8]}]},
                {"position": [0, 1.5, 0], "layer": "Houses", "components": [{"type": "BoxCollider", "size": [10, 3, 10]}]},
                {"position": [-15, 1, -10], "components": [{"type": "CapsuleCollider", "radius": 1, "height": 4}]},
                {"position": [-15, 1, 10], "components": [{"type": "BoxCollider", "size": [4, 2, 4], "trigger": true}]},
                {"position": [14, 0.8, 12], "rotation": [-15, 0, 0],
                 "components": [{"type": "BoxCollider", "size": [4, 0.2, 8]}]}]})");
    }

    NavAgent& Agent(std::string_view fields) {
        return Spawn(fmt::format(R"({{"position": [0, 0, -15], "components": [{{"type": "NavAgent", {}}}]}})", fields))
            .Require<NavAgent>();
    }

    // The walls stand at 5. The extra 0.2 also catches an agent that scrapes along them, and
    // height is ignored, so it works for agents that float.
    static bool IsInTheHouse(const Vector3& point) { return std::abs(point.x) < 5.2f && std::abs(point.z) < 5.2f; }

    Handle<SceneObject> _level;
    NavPath _path;
};

TEST_F(NavigationTest, EachKindHasItsOwnObstacles) {
    const Navigation& navigation = Navigation::Get();
    ASSERT_TRUE(navigation.FindPath(South, North, _path));
    // Start, two corners of the house and the end make at least four points; the Giant below needs
    // just the two ends.
    EXPECT_GE(_path.corners.size(), 4U);
    EXPECT_THAT(_path.corners.back(), IsNear(North, 0.01f));

    ASSERT_TRUE(navigation.FindPath(South, North, _path, Assets::Get().Find<AgentKind>("Giant")));
    EXPECT_THAT(_path.corners, SizeIs(2));

    // The search reaches 0.5 from the middle of a pillar with a radius of 1, so it finds no
    // ground. A trigger leaves the ground whole, and there 0.1 is enough.
    EXPECT_FALSE(navigation.Nearest({-15, 0, -10}, {}, 0.5f)) << "a pillar";
    EXPECT_TRUE(navigation.Nearest({-15, 0, 10}, {}, 0.1f)) << "a trigger";
    // Two units past its middle the ramp's top is at 0.8 + 2 * tan(15°) + 0.1 / cos(15°), about
    // 1.44.
    EXPECT_NEAR(navigation.Nearest({14, 1.4f, 14}).value_or(Vector3()).y, 1.44f, 0.15f) << "a ramp";
}

TEST_F(NavigationTest, APathLeadsAsNearAsItCan) {
    const Navigation& navigation = Navigation::Get();
    // The goal lies inside the house, near the north wall at z 5, so it is moved to the street
    // just outside. The path reaches that point in full and does not count as partial.
    ASSERT_TRUE(navigation.FindPath(South, {0, 0, 1}, _path));
    EXPECT_THAT(_path.corners.back(), IsNear(Vector3(0, 0, 5.6f), 0.5f)) << "the street, not the roof or the inside";
    EXPECT_FALSE(_path.isPartial);

    // Height 3 is also that of the roof, whose edge is 3 units away, but the ground straight below
    // wins.
    ASSERT_TRUE(navigation.FindPath(South, {8, 3, 0}, _path));
    EXPECT_THAT(_path.corners.back(), IsNear(Vector3(8, 0, 0), 0.01f)) << "the ground below, not a roof as high";
    ASSERT_TRUE(navigation.FindPath(South, {0, 1.5f, 1}, _path));
    EXPECT_THAT(_path.corners.back(), IsNear(Vector3(0, 0, 5.6f), 0.5f)) << "from upstairs too";

    ASSERT_TRUE(navigation.FindPath(South, {30, 0, 0}, _path));
    EXPECT_TRUE(_path.isPartial);
    // The path to the island ends at the eastern edge of the ground, which is at x 20.
    EXPECT_GT(_path.corners.back().x, 18);

    EXPECT_FALSE(navigation.FindPath({0, 0, -50}, North, _path));
    // A failed search empties the path, so corners of the query before cannot be mistaken for an
    // answer.
    EXPECT_THAT(_path.corners, IsEmpty());
    EXPECT_FALSE(navigation.FindPath(South, Vector3(std::nanf("")), _path));
}

TEST_F(NavigationTest, AnAgentSpeedsUpWalksRoundAndBrakes) {
    NavAgent& agent = Agent(R"("speed": 6, "acceleration": 12, "turnSpeed": 360)");
    const Transform& body = agent.GetTransform();
    ASSERT_TRUE(agent.SetDestination(North));
    // From the start to a corner near (5.6, -5.6) is about 10.9, along the house 11.2, and from
    // there to the goal 10.9 again: 33 in all.
    EXPECT_NEAR(agent.RemainingDistance(), 33, 1);
    // A quarter of a second at an acceleration of 12 gives a speed of 3. Half a second would reach
    // the full 6, so by the next check the agent walks at top speed and faces its way.
    RunFor(0.25);
    EXPECT_NEAR(glm::length(agent.Velocity()), 3, 0.01f);
    RunFor(0.75);
    EXPECT_THAT(body.Forward() * 6.0f, IsNear(agent.Velocity(), 0.01f));
    EXPECT_EQ(AllocationsDuring([&] { Step(10); }), 0U);

    float lastSpeed = 0;
    for (int frame = 0; frame < 400 && agent.HasPath(); ++frame) {
        // Taken before the step, so after the loop it holds the speed just before arrival. A value
        // under 1 shows that the agent braked and did not simply stop at the goal.
        lastSpeed = glm::length(agent.Velocity());
        Step();
        ASSERT_FALSE(IsInTheHouse(body.Position()));
    }
    EXPECT_LT(lastSpeed, 1);
    EXPECT_THAT(body.Position(), IsNear(North, 0.01f));
    EXPECT_EQ(agent.RemainingDistance(), 0);
}

TEST_F(NavigationTest, AFastAgentNeitherOvershootsNorCutsCorners) {
    // At a speed of 1000 a frame of a sixtieth covers over 16 units, more than the house is wide.
    // The movement has to follow the corners within one frame and end at the goal. The gentler
    // acceleration tests the braking instead.
    for (const char* acceleration : {"100", "1e6"}) {
        NavAgent& agent = Agent(fmt::format(R"("speed": 1000, "acceleration": {}, "elevation": 6)", acceleration));
        agent.SetDestination(North);
        for (int frame = 0; frame < 90; ++frame) {
            Step();
            ASSERT_FALSE(IsInTheHouse(agent.GetTransform().Position()));
            ASSERT_LE(agent.GetTransform().Position().z, North.z + 1e-3f);
        }
        // The body rides 6 above the mesh, as its elevation says.
        EXPECT_THAT(agent.GetTransform().Position(), IsNear(North + Axis::Up * 6.0f, 0.01f));
    }
}

TEST_F(NavigationTest, AStoppedAgentKeepsItsPathAndAMovedOnePlansAgain) {
    NavAgent& agent = Agent(R"("speed": 10, "acceleration": 100, "turnSpeed": 0, "stoppingDistance": 2)");
    Transform& body = agent.GetTransform();
    agent.SetDestination(North);
    RunFor(0.5);
    agent.SetStopped(true);
    // SetStopped keeps the path for later, and together with Halt it leaves the body standing
    // where it is at once.
    agent.Halt();
    const Vector3 stoppedAt = body.Position();
    RunFor(0.5);
    EXPECT_THAT(body.Position(), IsNear(stoppedAt));

    // No new destination is given: the agent has to notice that it was moved and plan from its new
    // place, 10 units east of the goal.
    body.SetPosition({10, 0, 15});
    agent.SetStopped(false);
    Step();
    EXPECT_NEAR(agent.RemainingDistance(), 10, 0.1f);
    RunFor(2);
    // A stopping distance of 2 ends the walk at x 2, and a turn speed of 0 leaves the rotation
    // untouched.
    EXPECT_THAT(body.Position(), IsNear(Vector3(2, 0, 15), 0.01f));
    EXPECT_EQ(body.Rotation(), Quaternion());
}

TEST_F(NavigationTest, APlannerStaysPutAndTheMeshGoesWithItsLevel) {
    NavAgent& planner = Agent(R"("onlyPlans": true)");
    planner.GetTransform().SetPosition({10, 0.5f, 15});
    ASSERT_TRUE(planner.SetDestination(North));
    RunFor(0.5);
    // The path and its length are there, but moving the body is left to others, so even its height
    // of 0.5 stays as set.
    EXPECT_EQ(planner.GetTransform().Position(), Vector3(10, 0.5f, 15));
    EXPECT_NEAR(planner.RemainingDistance(), 10, 0.01f);

    Destroy(_level);
    // The new surface has no colliders below it and gives no ground, so the planner must not go on
    // with the mesh of the destroyed level.
    Spawn(R"({"components": [{"type": "NavSurface"}]})");
    Step();
    EXPECT_FALSE(planner.IsOnMesh());
    EXPECT_FALSE(planner.SetDestination(North));
}

} // namespace
} // namespace fennick
