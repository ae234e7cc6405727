/*
 * Generates whole levels from a small written config and checks the resulting grid and the objects
 * spawned for it. The fixture writes cell types, templates and the config, Generator() builds a
 * city object around them with extra fields from the test, and Layout() turns the grid into text
 * for comparison. GenerateLevel() fills the cells and spawns the buildings; roads get their
 * objects from a separate GenerateRoads() call, which must come after it. Custom seeds keep the
 * outcomes repeatable.
 */
#include "game/city/LevelGenerator.h"

#include "../CityTest.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/city/Building.h"
#include "game/city/RoadGenerator.h"

namespace fennick::game {
namespace {

using namespace testing;

class GenerationTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        WriteAsset("Gen/Road", R"({"type": "CellType", "CanBuildNearby": true})");
        WriteAsset("Gen/House", R"({"type": "CellType", "IsBuilding": true})");
        WriteAsset("Gen/Key", R"({"type": "CellType", "IsBuilding": true})");
        WriteAsset("Gen/Park", R"({"type": "CellType"})");
        WriteAsset("Gen/HouseTemplate", R"({"name": "House", "components": [{"type": "House"}]})");
        WriteAsset("Gen/KeyTemplate",
                   R"({"name": "Key", "components": [{"type": "KeyBuilding", "IsKeyBuilding": true}]})");
        WriteAsset("Gen/RoadTemplate", R"({"name": "Road", "components": [{"type": "Road"}]})");
        // The grid has 12 * 12 = 144 cells. The three key buildings of 2 by 2 cells take 12 of
        // them, and their number must be exact, so a test can expect 3.
        WriteAsset("Gen/Config", R"({"type": "LevelGenConfig", "GridSize": [12, 12], "CellSize": [2, 2],
            "PossibilityRotations": [[0, 0, 0], [0, 90, 0]],
            "RoadType": {"type": "Gen/Road"},
            "GenOrder": [
                {"type": "Gen/Key", "size": [2, 2], "needExactNumber": true, "maxCount": 3},
                {"type": "Gen/House", "randomRotation": true, "generatorPercent": 0.7},
                {"type": "Gen/Park", "generatorPercent": 0.2}]})");
        // Parks get no template: they take up cells but have no object, so the spawned objects are
        // compared with the keys and houses alone.
        WriteAsset("Gen/Templates", R"({"type": "CellTemplatesHolder", "_templatesSetup": [
            {"type": "Gen/House", "templates": ["Gen/HouseTemplate"]},
            {"type": "Gen/Key", "templates": ["Gen/KeyTemplate"]}]})");
    }

    /// A generator over a city object, with content for buildings and roads.
    LevelGenerator& Generator(std::string_view fields) {
        // The caller's fields land right after the closing bracket of _parentsSetup, so they must
        // begin with a comma or be empty. Doubled braces are literal ones for fmt. The five road
        // shapes share one template, so whichever shape is chosen yields an object.
        SceneObject& city = Spawn(fmt::format(R"({{"name": "City", "components": [
                {{"type": "LevelGrid"}},
                {{"type": "LevelGenerator", "_levelGenConfig": "Gen/Config", "_templatesHolder": "Gen/Templates",
                  "_levelGrid": "#LevelGrid", "_otherTransform": "Other",
                  "_parentsSetup": [{{"type": "Gen/Road", "content": "Roads"}}]{}}},
                {{"type": "RoadGenerator", "_levelGenerator": "#LevelGenerator", "_roadType": "Gen/Road",
                  "_setups": [{{"Type": "Straight", "Template": "Gen/RoadTemplate"}},
                              {{"Type": "CrossRoad", "Template": "Gen/RoadTemplate"}},
                              {{"Type": "TRoad", "Template": "Gen/RoadTemplate"}},
                              {{"Type": "Corner", "Template": "Gen/RoadTemplate"}},
                              {{"Type": "Ended", "Template": "Gen/RoadTemplate"}}]}}],
            "children": [{{"name": "Roads"}}, {{"name": "Other"}}]}})",
                                              fields));
        return city.Require<LevelGenerator>();
    }

    /// Each cell's type, row by row, as one letter.
    static std::string Layout(const LevelGrid& level) {
        std::string layout;
        for (int y = 0; y < level.YSize(); ++y) {
            for (int x = 0; x < level.XSize(); ++x) {
                const GridCell* cell = level.Grid().GetCell({x, y});
                // A missing cell and a cell without a type both show as a dot, and testing them
                // first keeps a null pointer from being read.
                layout += !cell || !cell->Type ? '.' : cell->Type->Name()[0];
            }
            layout += '\n';
        }
        return layout;
    }
};

TEST_F(GenerationTest, BanLinesMakeTheBorderRoad) {
    // Replaces the fixture's config before the generator is spawned. This one has no GenOrder, so
    // no buildings compete with the border for cells.
    WriteAsset("Gen/Config", R"({"type": "LevelGenConfig", "RoadType": {"type": "Gen/Road"}})");
    LevelGenerator& generator = Generator(R"(, "_isBanLines": true, "_banLines": 1, "_useCustomSeed": true)");
    generator.GenerateLevel();
    const LevelGrid& level = generator.GetLevelGrid();
    // A border one cell wide around a 10 by 10 grid has 4 * 10 - 4 = 36 cells.
    EXPECT_THAT(level.Grid().GetCellsOfType(&Assets::Get().Load<CellType>("Gen/Road")), SizeIs(36));
    EXPECT_TRUE(level.Grid().IsFree(Vector2Int(1, 1)));
}

TEST_F(GenerationTest, OneSeedGivesOneCityWithItsExactQuotasAndEveryBuildingOnARoad) {
    LevelGenerator& generator = Generator(R"(, "_useCustomSeed": true, "_customSeed": 42, "_limitIterations": 20)");
    generator.GenerateLevel();
    // Kept as text because the second generation below fills the same grid again.
    const std::string first = Layout(generator.GetLevelGrid());
    const Asset<CellType> key = &Assets::Get().Load<CellType>("Gen/Key");
    const Asset<CellType> house = &Assets::Get().Load<CellType>("Gen/House");
    const Asset<CellType> road = &Assets::Get().Load<CellType>("Gen/Road");
    EXPECT_EQ(generator.SpawnedCount(key), 3);
    EXPECT_GT(generator.SpawnedCount(house), 5);
    EXPECT_EQ(generator.CurrentSeed(), 42);

    const Grid<GridCell>& grid = generator.GetLevelGrid().Grid();
    for (const GridCell* cell : grid.GetCellsInCondition(&LevelGrid::IsBuildingCell)) {
        // A key building covers four cells and its root stands for the whole, so the other three
        // are skipped.
        if (!cell->IsRoot) {
            continue;
        }
        const Vector2Int size = cell->Type == key ? Vector2Int(2, 2) : Vector2Int(1, 1);
        // The last argument leaves out the corners, so the road must share a side with the
        // building.
        const auto ring = GetCellPositionsAroundCluster(cell->Pos, size, 1, true);
        EXPECT_TRUE(std::ranges::any_of(ring, [&](const Vector2Int& pos) { return grid.IsCellType(pos, road); }))
            << cell->Pos.x << "," << cell->Pos.y;
        ASSERT_TRUE(cell->GridObject);
        // A cell is 2 units wide, so a 2 by 2 building is centred 1 unit past its root cell on
        // both axes: with the root at (3, 4), the cell is at (6, 0, 8) and the building at (7, 0,
        // 9).
        EXPECT_EQ(cell->GridObject->GetTransform().Position(),
                  grid.GetWorldPos(cell->Pos) + (size == Vector2Int(2, 2) ? Vector3(1, 0, 1) : Vector3()));
    }
    EXPECT_THAT(generator.Owner().FindChild("Other")->Children(),
                SizeIs(generator.SpawnedCount(key) + generator.SpawnedCount(house)))
        << "parks have no template";

    SceneObject& roads = *generator.Owner().FindChild("Roads");
    EXPECT_EQ(roads.ChildCount(), 0) << "roads are laid after the generation";
    generator.Owner().Require<RoadGenerator>().GenerateRoads();
    EXPECT_EQ(roads.ChildCount(), static_cast<int>(grid.GetCellsOfType(road).size()));

    generator.GenerateLevel();
    EXPECT_EQ(Layout(generator.GetLevelGrid()), first);
    EXPECT_EQ(roads.ChildCount(), 0) << "a new generation clears the old";
}

TEST_F(GenerationTest, EachMethodFillsTheGridWithoutOverlaps) {
    for (const std::string method : {"Random", "CellByCell", "RandomSpawnRoads", "ChooseNearbyAvailableCell"}) {
        LevelGenerator& generator = Generator(fmt::format(
            R"(, "_useCustomSeed": true, "_customSeed": 5, "_generationMethod": "{}", "_fillEmptyCells": true,
               "_fillWithTiles": true)",
            method));
        generator.GenerateLevel();
        const LevelGrid& level = generator.GetLevelGrid();
        EXPECT_THAT(level.Grid().GetFreeCellPositions(), IsEmpty()) << method;
        EXPECT_GT(generator.SpawnedCount(&Assets::Get().Load<CellType>("Gen/House")), 0) << method;
        // The next round spawns a city of its own, so this one is removed and the world stepped
        // before it starts.
        Destroy(generator.Owner());
        Step();
    }
}

} // namespace
} // namespace fennick::game
