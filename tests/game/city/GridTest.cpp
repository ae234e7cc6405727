/*
 * Pins down the rules that city generation rests on: which cells surround a cluster, where a
 * cluster fits, which free cells lie next to a road, how weighted draws pick an entry, and how a
 * road piece follows from its neighbours. The grid tests occupy a few known cells and then query
 * the rest, so the expected counts can be worked out by hand. Ring, draw and road piece choices
 * are static or free functions and need no spawned object.
 */
#include "game/city/Grid.h"

#include "../CityTest.h"
#include "game/city/LevelGrid.h"
#include "game/city/RandomProbability.h"
#include "game/city/RoadGenerator.h"

namespace fennick::game {
namespace {

using namespace testing;

class GridTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        WriteAsset("City/Road", R"({"type": "CellType", "CanBuildNearby": true})");
        WriteAsset("City/House", R"({"type": "CellType", "IsBuilding": true})");
        road = &Assets::Get().Load<CellType>("City/Road");
        house = &Assets::Get().Load<CellType>("City/House");
    }

    Asset<CellType> road;
    Asset<CellType> house;
};

TEST_F(GridTest, TheRingAroundAClusterHasItsBorderRowsAndColumns) {
    EXPECT_THAT(GetCellPositionsAroundCluster({5, 5}, {1, 1}, 1, false), SizeIs(8));
    EXPECT_THAT(GetCellPositionsAroundCluster({5, 5}, {1, 1}, 1, true),
                UnorderedElementsAre(Vector2Int(5, 4), Vector2Int(4, 5), Vector2Int(6, 5), Vector2Int(5, 6)));
    // The ring is the enlarged rectangle less the cluster: (2 + 2) * (3 + 2) - 2 * 3 = 14.
    EXPECT_THAT(GetCellPositionsAroundCluster({0, 0}, {2, 3}, 1, false), SizeIs(14));
    // The third argument is a distance, not a thickness. At 2 the outer band alone counts, 6 * 6 -
    // 4 * 4 = 20, and not the 32 cells of both bands.
    EXPECT_THAT(GetCellPositionsAroundCluster({0, 0}, {2, 2}, 2, false), SizeIs(20));
    EXPECT_THAT(GetCellPositionsAroundCluster({0, 0}, {2, 2}, 0, false), IsEmpty());
}

TEST_F(GridTest, AClusterMustFitInsideTheGridOnFreeCells) {
    LevelGrid& level = Spawn(R"({"components": [{"type": "LevelGrid"}]})").Require<LevelGrid>();
    level.Init({10, 10}, {2, 2});
    EXPECT_EQ(level.CellCount(), 100);
    EXPECT_EQ(level.Grid().GetWorldPos({3, 4}), Vector3(6, 0, 8));
    // Fills 9 * 10 = 90 of the 100 cells and leaves the column x = 9 free, which is too narrow for
    // a 2 by 2 area but takes one of 1 by 2.
    level.AssignGridObjectWithCells(house, {}, {0, 0}, {9, 10});
    EXPECT_FALSE(level.TryGetFreeArea({2, 2})) << "only the last column is free";
    EXPECT_EQ(level.TryGetFreeArea({1, 2}), Vector2Int(9, 0));

    // The far corner of the cluster: 0 + 9 - 1 = 8 and 0 + 10 - 1 = 9. It is not the root but
    // points back to it.
    const GridCell* corner = level.Grid().GetCell({8, 9});
    ASSERT_TRUE(corner);
    EXPECT_FALSE(corner->IsRoot);
    EXPECT_EQ(corner->RootCell, level.Grid().GetCell({0, 0}));
    level.Grid().SetCell({8, 9}, road, {}, {8, 9});
    EXPECT_EQ(level.Grid().GetCellType({8, 9}), house) << "a cell that is there stays";
    EXPECT_THAT(level.Grid().GetFreeCellPositions(), SizeIs(10));
}

TEST_F(GridTest, BuildingsMayGoOnTheFreeCellsNextToRoads) {
    LevelGrid& level = Spawn(R"({"components": [{"type": "LevelGrid"}]})").Require<LevelGrid>();
    level.Init({5, 5}, {1, 1});
    level.Grid().SetCell({0, 0}, road, {}, {0, 0});
    level.Grid().SetCell({2, 2}, road, {}, {2, 2});
    level.Grid().SetCell({2, 3}, house, {}, {2, 3});
    level.UpdateAvailableSpawnPos();
    // The road in the corner has three neighbours inside the grid, and the one at (2, 2) has eight
    // less the house. Cell (1, 1) borders both roads and is counted twice, so the list may hold
    // duplicates.
    EXPECT_THAT(level.AvailableCellsForSpawn(), SizeIs(3 + 7));
    EXPECT_THAT(level.AvailableCellsForSpawn(), Not(Contains(Vector2Int(2, 3))));
    // The single house at (2, 3) is enough to make the answer false, as the condition has to hold
    // for the whole ring.
    EXPECT_FALSE(level.Grid().IsCellsAroundClusterInCondition(
        {2, 2}, {1, 1}, 1, [](const GridCell* cell) { return !LevelGrid::IsBuildingCell(cell); }, true));
    EXPECT_TRUE(level.Grid().IsCellsAroundClusterOfType({1, 1}, {1, 1}, 0, road, false)) << "an empty ring";
    Random random(7);
    for (int i = 0; i < 20; ++i) {
        const auto root = level.TryGetFreeAreaNearbyOfRoad({1, 1}, random);
        ASSERT_TRUE(root);
        EXPECT_TRUE(level.Grid().IsFree(*root));
    }
}

TEST_F(GridTest, AWeightedDrawBeyondTheSumTakesTheLastEntry) {
    const std::vector<RandomHolder> holders = {{10, 0.2f}, {20, 0.3f}};
    // Choose returns an index, not the entry's value: 0.1 falls within the first weight of 0.2,
    // while 0.5 is the full sum and lands on the second entry. An empty list gives -1.
    EXPECT_EQ(RandomProbability::Choose<RandomHolder>(holders, 0.1f), 0);
    EXPECT_EQ(RandomProbability::Choose<RandomHolder>(holders, 0.5f), 1);
    EXPECT_EQ(RandomProbability::Choose<RandomHolder>(holders, 0.9f), 1);
    EXPECT_EQ(RandomProbability::Choose<RandomHolder>({}, 0.5f), -1);
    Random random(3);
    EXPECT_EQ(RandomProbability::GetRandomValue(std::span<const RandomHolder>(), random), -1);
    for (int i = 0; i < 20; ++i) {
        EXPECT_THAT(RandomProbability::GetRandomValue(holders, random), AnyOf(10, 20));
        // The upper end of a selection is exclusive, so 4 to 6 yields 4 or 5.
        EXPECT_THAT(RandomProbability::GetRandomValue(std::vector<RandomSelection>{{4, 6, 1}}, random), AnyOf(4, 5));
    }
}

TEST_F(GridTest, TheRoadTilerChoosesEachPieceByItsRoadNeighbours) {
    struct Case {
        bool left, right, up, bottom;
        RoadPiece piece;
    };
    // The 16 rows cover the 2^4 combinations of four neighbours. Angles turn clockwise with up at
    // 0: a corner joins left and up at 0, up and right at 90. With no neighbour the piece is an
    // end at 0, the same as with one above.
    const std::vector<Case> table = {
        {false, false, false, false, {RoadType::Ended, 0}},  {true, false, false, false, {RoadType::Ended, 270}},
        {false, false, false, true, {RoadType::Ended, 180}}, {false, true, false, false, {RoadType::Ended, 90}},
        {false, false, true, false, {RoadType::Ended, 0}},   {true, true, false, false, {RoadType::Straight, 90}},
        {false, false, true, true, {RoadType::Straight, 0}}, {false, true, true, false, {RoadType::Corner, 90}},
        {false, true, false, true, {RoadType::Corner, 180}}, {true, false, false, true, {RoadType::Corner, 270}},
        {true, false, true, false, {RoadType::Corner, 0}},   {true, false, true, true, {RoadType::TRoad, 270}},
        {true, true, false, true, {RoadType::TRoad, 180}},   {false, true, true, true, {RoadType::TRoad, 90}},
        {true, true, true, false, {RoadType::TRoad, 0}},     {true, true, true, true, {RoadType::CrossRoad, 0}},
    };
    for (const Case& row : table) {
        EXPECT_EQ(RoadGenerator::ChooseRoadPiece(row.left, row.right, row.up, row.bottom), row.piece)
            << row.left << row.right << row.up << row.bottom;
    }
}

} // namespace
} // namespace fennick::game
