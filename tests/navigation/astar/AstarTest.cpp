/*
 * Checks the navigation grid and the path search over it. Grid turns rows of characters into
 * colliders, spawns a grid and a path finder on the same centre, and steps the frames the build
 * needs. Cells and PointOf translate between nodes, cell indices and world points, so expectations
 * can be written as indices. The last test compares path costs with a separate Dijkstra search on
 * random layouts, counting 1 for a straight step and 2 for a diagonal.
 */
#include "navigation/NavigationTypes.h"
#include "navigation/astar/AstarPathFinder.h"

#include "engine/math/Random.h"
#include "engine/render/DebugDraw.h"
#include "support/EngineTest.h"

#include <queue>

namespace fennick::navigation {
namespace {

using namespace testing;

/// Grids of unit cells centred on the origin, with obstacles and spawn zones on layers of their own.
class AstarTest : public EngineTest {
protected:
    // The masks in Grid refer to these layers by name, so the project has to declare them.
    void Configure(EngineOptions&) override { WriteAsset("Project", R"({"layers": ["Default", "Obstacle", "Zone"]})"); }
    void Install(Engine&, TypeRegistry& types) override { RegisterTypes(types); }

    /// `rows` are read top to bottom, the first being the highest y: '#' blocks a cell, 'z' puts it in a spawn zone
    /// and 'Z' does both. The grid is built before this returns.
    AstarPathFinder& Grid(std::vector<std::string> rows, Vector3 at = {}) {
        const int sizeX = static_cast<int>(rows.front().size());
        const int sizeY = static_cast<int>(rows.size());
        std::string children;
        for (int y = 0; y < sizeY; ++y) {
            for (int x = 0; x < sizeX; ++x) {
                // Rows count down from the top while y counts up, so with three rows y 0 reads
                // rows[2].
                const char cell = rows[sizeY - 1 - y][x];
                const Vector3 center = CellCenter(x, y, sizeX, sizeY) + at;
                const auto add = [&](std::string_view layer, std::string_view collider) {
                    children += fmt::format(R"({}{{"layer": "{}", "position": [{}, 0, {}], "components": [{}]}})",
                                            children.empty() ? "" : ", ", layer, center.x, center.z, collider);
                };
                if (cell == '#' || cell == 'Z') {
                    // A box of 0.8 reaches 0.4 from the centre of a cell whose edge is 0.5 away,
                    // so it stays clear of the neighbouring cells.
                    add("Obstacle", R"({"type": "BoxCollider", "size": [0.8, 1, 0.8]})");
                }
                if (cell == 'z' || cell == 'Z') {
                    add("Zone", R"({"type": "BoxCollider", "size": [0.8, 1, 0.8], "trigger": true})");
                }
            }
        }
        SceneObject& obstacles = Spawn(fmt::format(R"({{"children": [{}]}})", children));
        _litter.push_back(obstacles);
        SceneObject& grid = Spawn(fmt::format(R"({{"position": [{}, 0, {}], "components": [
            {{"type": "AstarGridOfNodes", "gridWorldSize": [{}, {}], "fNodeRadius": 0.5,
              "obstaclesMask": ["Obstacle"], "spawnZoneMask": ["Zone"]}},
            {{"type": "AstarPathFinder"}}]}})",
                                              at.x, at.z, sizeX, sizeY));
        _litter.push_back(grid);
        // The build completes on the second frame. The obstacles were spawned before the grid, so
        // they are in place when it runs.
        Step(2);
        EXPECT_TRUE(grid.Require<AstarGridOfNodes>().IsGridGenerated());
        return grid.Require<AstarPathFinder>();
    }

    static Vector3 CellCenter(int x, int y, int sizeX, int sizeY) {
        // In a row of four, x 0 gives 0 - 2 + 0.5 = -1.5 and x 3 gives 1.5. Halving in floats
        // keeps the half of an odd size.
        return {static_cast<float>(x) - static_cast<float>(sizeX) / 2 + 0.5f, 0,
                static_cast<float>(y) - static_cast<float>(sizeY) / 2 + 0.5f};
    }

    /// The lookup rounds the fraction of the width, so a node's own index is found at its cell's lower corner.
    static Vector3 PointOf(const AstarGridOfNodes& grid, int x, int y) {
        // In a grid four wide, index 3 gives 3 - 2 = 1, three quarters of the way across, which
        // the lookup turns back into 3. The grid's own position is left out, so this suits only
        // grids centred on the origin.
        return {static_cast<float>(x) - static_cast<float>(grid.GridSizeX()) / 2, 0,
                static_cast<float>(y) - static_cast<float>(grid.GridSizeY()) / 2};
    }

    static std::vector<Vector2Int> Cells(const std::vector<AstarNode*>& nodes) {
        std::vector<Vector2Int> cells;
        for (const AstarNode* node : nodes) {
            cells.emplace_back(node->gridPosX, node->gridPosY);
        }
        return cells;
    }

    // Grids in one test share the origin, so obstacles of the last layout would block cells of the
    // next. The frame stepped at the end lets the destruction take effect first.
    void ClearAway() {
        for (const Handle<SceneObject>& object : _litter) {
            Destroy(object);
        }
        _litter.clear();
        Step();
    }

    std::vector<Handle<SceneObject>> _litter;
};

// The request is logged at once, but the nodes exist only after the second frame. Ten by six units
// at a node radius of 0.5 give 60 nodes, listed column by column: node (x, y) is entry x * 6 + y,
// so (1, 0) is entry 6.
TEST_F(AstarTest, TheGridIsBuiltTwoFramesLateAndListsItsNodesInBuildOrder) {
    SceneObject& object = Spawn(R"({"position": [3, 0, 7], "components": [{"type": "AstarGridOfNodes",
        "gridWorldSize": [10, 6], "fNodeRadius": 0.5}]})");
    auto& grid = object.Require<AstarGridOfNodes>();
    EXPECT_THAT(TakeMessages(), Contains("CreateGrid launched!"));
    Step();
    EXPECT_FALSE(grid.IsGridGenerated());
    Step();
    ASSERT_TRUE(grid.IsGridGenerated());
    ASSERT_THAT(grid.GetNodes(), SizeIs(10));
    ASSERT_THAT(grid.GetNodes()[0], SizeIs(6));
    EXPECT_EQ(grid.GetNodes()[0][0].GetWorldPosition(), Vector3(3 - 4.5f, 0, 7 - 2.5f));
    EXPECT_EQ(grid.GetNodes()[9][5].GetWorldPosition(), Vector3(3 + 4.5f, 0, 7 + 2.5f));
    const auto& free = grid.GetAvailableNodes();
    ASSERT_THAT(free, SizeIs(60));
    EXPECT_THAT(Cells({free[0], free[1], free[6], free[59]}),
                ElementsAre(Vector2Int(0, 0), Vector2Int(0, 1), Vector2Int(1, 0), Vector2Int(9, 5)));
    EXPECT_EQ(grid.GetNoZoneNodes(), free);
    EXPECT_THAT(grid.GetSpawnZoneNodes(), IsEmpty());
    // Angles run from forward z towards x. Node (5, 5) lies 0.5 right and 2.5 ahead, and atan(0.5
    // / 2.5) is about 11.3 degrees; node (9, 3) lies 4.5 right and 0.5 ahead.
    EXPECT_NEAR(grid.GetNodes()[5][5].GetAngleFromCenter(), 11.3, 0.1) << "ahead of the object";
    EXPECT_NEAR(grid.GetNodes()[9][3].GetAngleFromCenter(), 83.7, 0.1) << "to its right";

    // Nothing lists a node twice, however often the build is asked for.
    object.SetActive(false);
    object.SetActive(true);
    grid.CreateGrid();
    Step(3);
    EXPECT_THAT(grid.GetAvailableNodes(), SizeIs(60));
}

// Spawning, enabling again and calling CreateGrid all come before the first frame. Finding 16
// nodes, not 32 or 48, shows that the lists were filled once.
TEST_F(AstarTest, ABuildAskedForTwiceBeforeItRunsListsEachNodeOnce) {
    auto& grid =
        Spawn(R"({"components": [{"type": "AstarGridOfNodes", "gridWorldSize": [4, 4]}]})").Require<AstarGridOfNodes>();
    grid.SetEnabled(false);
    grid.SetEnabled(true);
    grid.CreateGrid();
    Step(3);
    EXPECT_THAT(grid.GetAvailableNodes(), SizeIs(16));
}

// The build is stopped after one of its two frames. Frames that pass while the object is inactive
// do not finish it.
TEST_F(AstarTest, ABuildCutShortByDeactivationRunsAgainOnTheNextEnabling) {
    SceneObject& object = Spawn(R"({"components": [{"type": "AstarGridOfNodes", "gridWorldSize": [4, 4]}]})");
    auto& grid = object.Require<AstarGridOfNodes>();
    Step();
    object.SetActive(false);
    Step(3);
    EXPECT_FALSE(grid.IsGridGenerated());
    object.SetActive(true);
    Step(3);
    ASSERT_TRUE(grid.IsGridGenerated());
    EXPECT_THAT(grid.GetAvailableNodes(), SizeIs(16));
}

TEST_F(AstarTest, BeforeTheBuildEveryQueryFindsNothing) {
    SceneObject& object = Spawn(R"({"components": [{"type": "AstarGridOfNodes", "gridWorldSize": [4, 4]},
                                                   {"type": "AstarPathFinder"}]})");
    auto& grid = object.Require<AstarGridOfNodes>();
    // Starts as ones, so the zeros seen after a failed call show that the output is reset and not
    // left alone.
    Vector3 result(1);
    EXPECT_EQ(grid.GetNodeFromWorldPosition({}), nullptr);
    EXPECT_EQ(grid.GetNodeFromWorldPosition({}, false), nullptr);
    EXPECT_FALSE(grid.TryGetAvailablePosition({}, result));
    EXPECT_EQ(result, Vector3());
    EXPECT_FALSE(grid.TryGetAvailablePosInArea({}, 1, result));
    EXPECT_THAT(grid.GetNeighboringNodes(AstarNode(true, {}, 1, 1)), IsEmpty());
    EXPECT_THAT(object.Require<AstarPathFinder>().FindPath({-1, 0, -1}, {1, 0, 1}), IsEmpty());
    EXPECT_THAT(TakeMessages(), Contains("Start or target AstarNode = null"));
}

// The blocked zone cell at (3, 1) still counts as a spawn zone node, but not as an available one.
// The no-zone list is the available nodes less those in a zone, here without (2, 1).
TEST_F(AstarTest, ObstaclesAndSpawnZonesSortTheNodes) {
    auto& grid = Grid({
                          "..zZ",
                          ".#..",
                      })
                     .Owner()
                     .Require<AstarGridOfNodes>();
    EXPECT_THAT(Cells(grid.GetSpawnZoneNodes()), ElementsAre(Vector2Int(2, 1), Vector2Int(3, 1)));
    EXPECT_THAT(Cells(grid.GetAvailableNodes()), ElementsAre(Vector2Int(0, 0), Vector2Int(0, 1), Vector2Int(1, 1),
                                                             Vector2Int(2, 0), Vector2Int(2, 1), Vector2Int(3, 0)));
    EXPECT_THAT(Cells(grid.GetNoZoneNodes()),
                ElementsAre(Vector2Int(0, 0), Vector2Int(0, 1), Vector2Int(1, 1), Vector2Int(2, 0), Vector2Int(3, 0)));
    // isWall reads the other way round from its name: true means the node can be walked on.
    EXPECT_FALSE(grid.GetNodes()[1][0].isWall) << "blocked";
    EXPECT_TRUE(grid.GetNodes()[2][1].isWall) << "walkable";
}

// Along x, -1.5 is 0.5 cells in and rounds to 0, while -0.5 and 0.5 are 1.5 and 2.5 in and both
// round to 2. A point far below clamps to index 0, but one far above gives 4, one past the last
// node, and finds nothing.
TEST_F(AstarTest, TheLookupRoundsHalvesToEvenAndClampsToTheBorder) {
    auto& grid = Grid({"....", "....", "...."}).Owner().Require<AstarGridOfNodes>();
    // The grid spans x -2..2 and z -1.5..1.5; a fraction of the width times 4 is rounded.
    const struct {
        Vector3 point;
        std::optional<Vector2Int> node;
    } cases[] = {
        {{-2, 0, -1.5f}, Vector2Int(0, 0)}, {{-1.5f, 0, -1}, Vector2Int(0, 0)}, {{-0.5f, 0, 0}, Vector2Int(2, 2)},
        {{0.5f, 0, 0}, Vector2Int(2, 2)},   {{-9, 0, -9}, Vector2Int(0, 0)},    {{1.4f, 0, 0.9f}, Vector2Int(3, 2)},
        {{1.6f, 0, 0}, std::nullopt},       {{0, 0, 1.4f}, std::nullopt},       {{99, 0, 0}, std::nullopt},
    };
    for (const auto& [point, node] : cases) {
        const AstarNode* found = grid.GetNodeFromWorldPosition(point);
        ASSERT_EQ(found != nullptr, node.has_value()) << point.x << ", " << point.z;
        if (node) {
            EXPECT_EQ(Vector2Int(found->gridPosX, found->gridPosY), *node) << point.x << ", " << point.z;
        }
    }
    EXPECT_THAT(TakeMessages(), Contains("AstarNode is outside grid!"));

    // Passing false picks the first node in build order whose centre is close enough. Node (1, 1)
    // at (-0.5, 0) is about 0.91 away and comes before the nearer (2, 1); the height of 7 plays no
    // part.
    const AstarNode* near = grid.GetNodeFromWorldPosition({0.4f, 7, 0.1f}, false);
    ASSERT_NE(near, nullptr);
    EXPECT_EQ(Vector2Int(near->gridPosX, near->gridPosY), Vector2Int(1, 1)) << "the first within a diameter";
    EXPECT_EQ(grid.GetNodeFromWorldPosition({9, 0, 0}, false), nullptr);
    EXPECT_THAT(TakeMessages(), Contains("Null returned"));
}

TEST_F(AstarTest, TheBuildMarksEachNodeAtGroundLevelForTheDeveloper) {
    DebugDraw& draw = DebugDraw::Get();
    // The build that places the marks finishes inside Grid, so drawing has to be turned on before
    // that call.
    draw.SetShown(true);
    Grid({"z.#"}, {0, 4, 0});
    std::vector<std::pair<Vector3, Color>> rays;
    for (const DebugDraw::Mark& mark : draw.Marks()) {
        // Keeps only upright lines of length one, the shape of a node's mark. A zone node is blue,
        // a free one green and a blocked one red.
        if (mark.kind == DebugDraw::Kind::Line && mark.to - mark.from == Vector3(0, 1, 0)) {
            rays.emplace_back(mark.from, mark.color);
        }
    }
    EXPECT_THAT(rays, ElementsAre(Pair(Vector3(-1, 0, 0), Color(0, 0, 1, 1)), Pair(Vector3(0, 0, 0), Color(0, 1, 0, 1)),
                                  Pair(Vector3(1, 0, 0), Color(1, 0, 0, 1))));
    RunFor(31);
    EXPECT_THAT(draw.Marks(), Not(Contains(Field(&DebugDraw::Mark::kind, DebugDraw::Kind::Line))));
}

// The column left of the node comes first, then its own, then the right one, each with y rising.
// The node itself is left out.
TEST_F(AstarTest, NeighboursComeInColumnsAndStopAtTheEdge) {
    auto& grid = Grid({"...", "..."}).Owner().Require<AstarGridOfNodes>();
    EXPECT_THAT(Cells(grid.GetNeighboringNodes(grid.GetNodes()[1][0])),
                ElementsAre(Vector2Int(0, 0), Vector2Int(0, 1), Vector2Int(1, 1), Vector2Int(2, 0), Vector2Int(2, 1)));
}

// The point (0.2, 0.2) rounds to node (1, 1), and the answer is that node's centre, not the point.
// A blocked node fails and zeroes the result.
TEST_F(AstarTest, FreePositionsAreCentresOfWalkableNodes) {
    auto& grid = Grid({"..", "#."}).Owner().Require<AstarGridOfNodes>();
    Vector3 result;
    EXPECT_TRUE(grid.TryGetAvailablePosition({0.2f, 5, 0.2f}, result));
    EXPECT_EQ(result, Vector3(0.5f, 0, 0.5f));
    EXPECT_FALSE(grid.TryGetAvailablePosition({-1, 0, -1}, result));
    EXPECT_EQ(result, Vector3());

    Random::Get().Seed(11);
    EXPECT_TRUE(grid.TryGetAvailablePosInArea({}, 1, result));
    EXPECT_THAT(grid.GetAvailableNodes(), Contains(Pointee(Field(&AstarNode::worldPos, result))));
}

TEST_F(AstarTest, AnAreaWithNoFreeNodeGivesUpAfterItsAttempts) {
    auto& grid = Grid({"###", "###", "###"}).Owner().Require<AstarGridOfNodes>();
    // Seeded after Grid, so draws made during set-up cannot shift the comparison. The second
    // generator starts from the same seed and makes seven draws, one for each attempt allowed
    // below.
    Random::Get().Seed(5);
    Random expected(5);
    for (int draw = 0; draw < 7; ++draw) {
        expected.InsideUnitCircle();
    }
    Vector3 result(1);
    EXPECT_FALSE(grid.TryGetAvailablePosInArea({}, 1, result, 7));
    EXPECT_EQ(result, Vector3());
    EXPECT_EQ(Random::Get().NextBits(), expected.NextBits()) << "exactly seven draws";
}

TEST_F(AstarTest, APathRunsFromAfterTheStartToTheTarget) {
    AstarPathFinder& finder = Grid({"....", "....", "...."});
    auto& grid = finder.Owner().Require<AstarGridOfNodes>();
    EXPECT_THAT(Cells(finder.FindPath(PointOf(grid, 0, 0), PointOf(grid, 3, 0))),
                ElementsAre(Vector2Int(1, 0), Vector2Int(2, 0), Vector2Int(3, 0)));
    // Of the equally short ways, the search takes the node nearest the target first.
    EXPECT_THAT(Cells(finder.FindPath(PointOf(grid, 0, 0), PointOf(grid, 2, 2))),
                ElementsAre(Vector2Int(1, 1), Vector2Int(2, 2)));
    // Equal totals: the lower estimate goes first, so the diagonal is taken at once rather than last.
    EXPECT_THAT(Cells(finder.FindPath(PointOf(grid, 0, 0), PointOf(grid, 3, 1))),
                ElementsAre(Vector2Int(1, 1), Vector2Int(2, 1), Vector2Int(3, 1)));
    // Both points round to node (1, 1), and a path from a node to itself is empty.
    EXPECT_THAT(finder.FindPath(PointOf(grid, 1, 1), PointOf(grid, 1, 1) + Vector3(0.1f, 0, 0.1f)), IsEmpty());
    EXPECT_THAT(finder.FindPath(PointOf(grid, 0, 0), {99, 0, 99}), IsEmpty());
    EXPECT_THAT(TakeMessages(), Contains("Start or target AstarNode = null"));
}

// The start's two straight neighbours, (1, 2) and (0, 1), are both blocked, and the diagonal step
// between them is still allowed.
TEST_F(AstarTest, ADiagonalSlipsBetweenTwoBlockedNodes) {
    AstarPathFinder& finder = Grid({
        ".#.",
        "#..",
        "...",
    });
    auto& grid = finder.Owner().Require<AstarGridOfNodes>();
    // The only other way, round by (1, 0), costs 4.
    EXPECT_THAT(Cells(finder.FindPath(PointOf(grid, 0, 2), PointOf(grid, 1, 1))), ElementsAre(Vector2Int(1, 1)));
}

TEST_F(AstarTest, ABlockedTargetIsSilentlyUnreachableUntilTheSearchRunsTooLong) {
    AstarPathFinder& small = Grid({"....", "...#"});
    auto& smallGrid = small.Owner().Require<AstarGridOfNodes>();
    // Drops what the build logged, so the empty list checked below speaks for the search alone.
    TakeMessages();
    EXPECT_THAT(small.FindPath(PointOf(smallGrid, 0, 0), PointOf(smallGrid, 3, 0)), IsEmpty());
    EXPECT_THAT(TakeMessages(), IsEmpty());
    ClearAway();

    // The last row is y 0, so the blocked cell is (49, 0). The small grid has 7 walkable nodes and
    // its search runs out quietly; this one has 2499 and the search hits its loop limit.
    std::vector<std::string> rows(50, std::string(50, '.'));
    rows.back().back() = '#';
    AstarPathFinder& large = Grid(rows);
    auto& largeGrid = large.Owner().Require<AstarGridOfNodes>();
    EXPECT_THAT(large.FindPath(PointOf(largeGrid, 0, 0), PointOf(largeGrid, 49, 0)), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre("pathfined too long loop!"));
}

/// The cheapest way from `start` to every node, by a plain search that knows nothing of the one under test.
std::vector<std::vector<int>> Dijkstra(const std::vector<std::vector<bool>>& walkable, Vector2Int start) {
    // Both tables are indexed [x][y], like the grid's nodes. The start is not checked for being
    // walkable, so a blocked start still gets costs, while a blocked target stays Unreached.
    const int sizeX = static_cast<int>(walkable.size());
    const int sizeY = static_cast<int>(walkable[0].size());
    constexpr int Unreached = std::numeric_limits<int>::max();
    std::vector<std::vector<int>> cost(sizeX, std::vector<int>(sizeY, Unreached));
    using Entry = std::pair<int, Vector2Int>;
    // priority_queue keeps the greatest entry on top, so the order is reversed to pop the cheapest
    // first.
    const auto later = [](const Entry& a, const Entry& b) { return a.first > b.first; };
    std::priority_queue<Entry, std::vector<Entry>, decltype(later)> queue(later);
    cost[start.x][start.y] = 0;
    queue.emplace(0, start);
    while (!queue.empty()) {
        const auto [distance, at] = queue.top();
        queue.pop();
        // A node whose cost dropped while it was queued is in the queue twice. If it went in at 4
        // and then at 3, the 3 is popped first and the 4 is skipped here.
        if (distance > cost[at.x][at.y]) {
            continue;
        }
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const Vector2Int next = at + Vector2Int(dx, dy);
                if ((dx == 0 && dy == 0) || next.x < 0 || next.x >= sizeX || next.y < 0 || next.y >= sizeY ||
                    !walkable[next.x][next.y]) {
                    continue;
                }
                // A diagonal costs as much as the two straight steps it replaces. The distance
                // comes from a queued entry and so is never Unreached, which keeps the sum from
                // overflowing.
                const int step = dx != 0 && dy != 0 ? 2 : 1;
                if (distance + step < cost[next.x][next.y]) {
                    cost[next.x][next.y] = distance + step;
                    queue.emplace(distance + step, next);
                }
            }
        }
    }
    return cost;
}

// Compares the cost of a path and not its nodes, since several ways may be equally cheap. The
// fixed seed repeats the same 40 layouts, with 15 queries each, on every run.
TEST_F(AstarTest, PathsCostWhatAPlainSearchSaysOnRandomGrids) {
    Random layout(2024);
    int found = 0;
    int unreachable = 0;
    for (int round = 0; round < 40; ++round) {
        const int sizeX = layout.Range(3, 14);
        const int sizeY = layout.Range(3, 11);
        const float density = layout.Range(0.1f, 0.45f);
        std::vector<std::string> rows(sizeY, std::string(sizeX, '.'));
        std::vector<std::vector<bool>> walkable(sizeX, std::vector<bool>(sizeY, true));
        for (int y = 0; y < sizeY; ++y) {
            for (int x = 0; x < sizeX; ++x) {
                if (layout.Value() < density) {
                    // The row is flipped as in Grid, so the text and the table block the same
                    // cell.
                    rows[sizeY - 1 - y][x] = '#';
                    walkable[x][y] = false;
                }
            }
        }
        AstarPathFinder& finder = Grid(rows);
        auto& grid = finder.Owner().Require<AstarGridOfNodes>();
        for (int query = 0; query < 15; ++query) {
            const Vector2Int start(layout.Range(0, sizeX), layout.Range(0, sizeY));
            const Vector2Int target(layout.Range(0, sizeX), layout.Range(0, sizeY));
            const auto path = finder.FindPath(PointOf(grid, start.x, start.y), PointOf(grid, target.x, target.y));
            const int best = Dijkstra(walkable, start)[target.x][target.y];
            SCOPED_TRACE(
                fmt::format("round {}, from ({}, {}) to ({}, {})", round, start.x, start.y, target.x, target.y));
            // A start equal to the target needs its own check: its best cost is 0, not Unreached,
            // yet its path is empty.
            if (start == target || best == std::numeric_limits<int>::max()) {
                EXPECT_THAT(path, IsEmpty());
                unreachable += start == target ? 0 : 1;
                continue;
            }
            ASSERT_THAT(path, Not(IsEmpty()));
            EXPECT_EQ(Vector2Int(path.back()->gridPosX, path.back()->gridPosY), target);
            int cost = 0;
            Vector2Int at = start;
            for (const AstarNode* node : path) {
                const Vector2Int next(node->gridPosX, node->gridPosY);
                const Vector2Int step = glm::abs(next - at);
                // The larger offset must be exactly 1, which rules out both a jump and a node
                // repeated on the spot. Adding the offsets then gives 1 for a straight step and 2
                // for a diagonal, as in Dijkstra.
                ASSERT_TRUE(node->isWall && std::max(step.x, step.y) == 1) << next.x << ", " << next.y;
                cost += step.x + step.y;
                at = next;
            }
            EXPECT_EQ(cost, best);
            ++found;
        }
        ClearAway();
    }
    // Of the 600 queries enough must end each way, or the comparison could pass while hardly
    // trying one of them.
    EXPECT_GT(found, 300);
    EXPECT_GT(unreachable, 20);
}

} // namespace
} // namespace fennick::navigation
