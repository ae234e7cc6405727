/*
 * Checks a generator that lays a grid of cell objects over a plane, and the cells themselves:
 * their placing, names, lookup, blocking, filling and collision tests. Cells are made floor by
 * floor, then row by row, with the column changing fastest, and the tests rely on that order
 * whenever they index InnerCells. The shared scene turns and shifts the plane, so a mix-up of
 * local and world axes shows in the expected positions. GenerateGrid has to run before a test
 * reads any cells.
 */
#include "foundation/FoundationTypes.h"
#include "foundation/construction/PlaneTransformsGridGenerator.h"

#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

namespace fennick {
namespace {

using namespace foundation;
using namespace testing;
using InnerCell = PlaneTransformsGridGenerator::InnerCell;

class GridTest : public EngineTest {
protected:
    void Install(Engine&, TypeRegistry& types) override { RegisterTypes(types); }

    /// A plane 6 wide and 4 deep, turned and away from the origin, and a generator elsewhere again.
    PlaneTransformsGridGenerator& Grid(std::string_view fields, std::string_view more = "") {
        // Doubled braces are literal ones for fmt. The fields text ends the generator's own
        // component, while the other argument adds siblings after it and so has to start with a
        // comma. The paths begin with ../ because they are resolved from the Generator object.
        SceneObject& root = Spawn(fmt::format(R"({{"children": [
            {{"name": "Plane", "position": [10, 3, -5], "rotation": [0, 90, 0],
              "components": [{{"type": "MeshRenderer", "mesh": {{"parts": [{{"shape": "Plane", "size": [6, 1, 4]}}]}}}}]}},
            {{"name": "Cells", "position": [1, 1, 1]}},
            {{"name": "Generator", "position": [7, 7, 7], "components": [{{"type": "PlaneTransformsGridGenerator",
              "targetPlaneTrans": "../Plane", "targetCellsTransformsHolder": "../Cells",
              "targetPlaneMeshFilter": "../Plane", "targetPlaneMeshRenderer": "../Plane", {}}}]}}{}]}})",
                                              fields, more));
        return root.FindChild("Generator")->Require<PlaneTransformsGridGenerator>();
    }

    static Vector3 PositionOf(const InnerCell& cell) { return cell.cellObj->GetTransform().Position(); }

    static std::vector<std::string> Names(const std::vector<Handle<InnerCell>>& cells) {
        std::vector<std::string> names;
        for (const auto& cell : cells) {
            names.push_back(cell->name);
        }
        return names;
    }
};

TEST_F(GridTest, CellsLieOnThePlaneWhereverItStandsColumnsFirst) {
    auto& grid = Grid(R"("cellsDensityX": 2, "cellsDensityZ": 3)");
    EXPECT_FALSE(grid.IsGenerated());
    grid.GenerateGrid();
    ASSERT_EQ(grid.InnerCells().size(), 6U);
    const InnerCell& first = *grid.InnerCells()[0];
    EXPECT_EQ(first.name, "InnerCell_floor_0_col_0_row_0");
    EXPECT_EQ(first.cellObj->Name(), first.name);
    EXPECT_EQ(grid.InnerCells()[1]->name, "InnerCell_floor_0_col_1_row_0");
    EXPECT_EQ(grid.InnerCells()[5]->name, "InnerCell_floor_0_col_1_row_2");
    EXPECT_THAT(std::tuple(first.row, first.col, first.floorNum), FieldsAre(0, 0, 0));

    // The plane is turned so that its x runs along the world's -z, and its z along the world's x.
    EXPECT_THAT(PositionOf(first), IsNear(Vector3(8, 3, -2)));
    EXPECT_THAT(PositionOf(*grid.InnerCells()[5]), IsNear(Vector3(8 + 4.0f / 3 * 2, 3, -5)));
    EXPECT_THAT(Vector3(first.cellObj->GetTransform().Forward()), IsNear(Vector3(1, 0, 0)));
    EXPECT_EQ(first.cellObj->Parent()->Name(), "Cells");
    EXPECT_EQ(first.parentTrans->Owner().Name(), "Cells");
    EXPECT_EQ(first.Generator, Handle(grid));
    // The size is the plane's divided by the density: 6 / 2 = 3 across and 4 / 3 deep.
    EXPECT_THAT(grid.CellSize(), IsNear(Vector2(3, 4.0f / 3)));
    EXPECT_TRUE(grid.IsGenerated());
}

TEST_F(GridTest, FloorsRiseAlongThePlaneAndOffsetsFollowItsAxes) {
    auto& grid = Grid(R"("cellsDensityX": 2, "cellsDensityZ": 2, "floorsCount": 2, "floorsOffset": 0.5,
                         "cellSpawnOffset": [1, 0.25, 0.5])");
    grid.GenerateGrid();
    ASSERT_EQ(grid.InnerCells().size(), 8U);
    // With 4 cells to a floor and 2 to a row, floor 1, row 1, column 1 has index 4 + 2 + 1 = 7.
    const InnerCell& top = *grid.InnerCells()[7];
    EXPECT_EQ(top.name, "InnerCell_floor_1_col_1_row_1");
    // Column 1 is 3 along the plane's x and 1 more; row 1 is 2 along its z and half a unit more.
    EXPECT_THAT(PositionOf(top), IsNear(Vector3(8 + 2.5f, 3.75f, -2 - 4)));

    // A cell at column 1, row 1 exists on both floors, and the lower one is returned because it
    // was generated first. Columns run from 0, so asking for column 2 gives an empty handle.
    EXPECT_EQ(grid.GetCellWithColInRow(1, 1)->floorNum, 0);
    EXPECT_FALSE(grid.GetCellWithColInRow(2, 0));
    // Despite the plural this returns a single handle, to the first cell of that floor, while
    // GetCellsWithRow gathers the row from all floors.
    EXPECT_EQ(grid.GetCellsWithFloor(1)->name, "InnerCell_floor_1_col_0_row_0");
    EXPECT_FALSE(grid.GetCellsWithFloor(2));
    EXPECT_THAT(Names(grid.GetCellsWithRow(1)),
                ElementsAre("InnerCell_floor_0_col_0_row_1", "InnerCell_floor_0_col_1_row_1",
                            "InnerCell_floor_1_col_0_row_1", "InnerCell_floor_1_col_1_row_1"));

    const Handle<SceneObject> old = grid.InnerCells()[0]->cellObj;
    // Generating again replaces the old cells. The handle to the old object turns empty after a
    // frame, and the holder has 8 children, not 16.
    grid.GenerateGrid();
    Step();
    EXPECT_FALSE(old);
    EXPECT_EQ(grid.InnerCells()[0]->cellObj->Parent()->ChildCount(), 8);
}

TEST_F(GridTest, CellsBeyondTheFirstFewStartBlockedAndUnlockInOrder) {
    auto& grid = Grid(R"("cellsDensityX": 2, "cellsDensityZ": 3, "isHaveBlockedCells": true,
                         "initAvailableCellsCount": 4)");
    grid.GenerateGrid();
    const auto blocked = [&] {
        std::vector<bool> flags;
        for (const auto& cell : grid.InnerCells()) {
            flags.push_back(cell->GetIsBlocked());
        }
        return flags;
    };
    // Of the six cells, the first 4 in generation order start open and the rest blocked.
    EXPECT_THAT(blocked(), ElementsAre(false, false, false, false, true, true));
    EXPECT_EQ(grid.GetUnlockedCellsCount(), 4);
    EXPECT_FALSE(grid.GetIsFull());

    std::vector<Handle<SceneObject>> things;
    for (int i = 0; i < 4; ++i) {
        things.emplace_back(Spawn("{}"));
        // The second argument decides whether the object becomes a child of the cell; only the
        // first one does here, yet all four count as filled.
        grid.InnerCells()[i]->PutObjectInside(*things.back(), i == 0);
    }
    EXPECT_EQ(things[0]->Parent(), grid.InnerCells()[0]->cellObj);
    EXPECT_FALSE(things[1]->Parent());
    // The grid counts as full while two cells are still empty, because those two are blocked.
    EXPECT_TRUE(grid.GetIsFull());
    EXPECT_EQ(grid.GetFilledCellsCount(), 4);

    // From the top, filled ones by default: the blocked last two are passed over.
    EXPECT_THAT(Names(grid.GetCellsFromTopInCount(2)),
                ElementsAre("InnerCell_floor_0_col_1_row_1", "InnerCell_floor_0_col_0_row_1"));
    EXPECT_THAT(grid.GetCellsFromTopInCount(0), IsEmpty());
    // Passing true asks for empty cells. The only empty ones are blocked, so there is nothing to
    // return.
    EXPECT_THAT(grid.GetCellsFromTopInCount(9, true), IsEmpty());

    grid.InnerCells()[1]->RemoveInnerObj();
    // A cell can also become empty without RemoveInnerObj: once its object is destroyed it must
    // report itself as empty. Cells 0 and 3 remain filled, which gives the count of 2.
    Destroy(*things[2]);
    Step();
    EXPECT_TRUE(grid.InnerCells()[2]->GetIsEmpty());
    EXPECT_THAT(Names(grid.GetCellsFromTopInCount(9, true)),
                ElementsAre("InnerCell_floor_0_col_0_row_1", "InnerCell_floor_0_col_1_row_0"));
    EXPECT_EQ(grid.GetFilledCellsCount(), 2);

    grid.UnlockCellsInCount(2);
    EXPECT_THAT(blocked(), Each(false));
    // However few are asked for, the last cell is looked at, and taken when it fits.
    EXPECT_THAT(Names(grid.GetCellsFromTopInCount(0, true)), ElementsAre("InnerCell_floor_0_col_1_row_2"));
    // The last cell is looked at here too, but it is empty and the default asks for filled ones.
    EXPECT_THAT(grid.GetCellsFromTopInCount(-1), IsEmpty());
    grid.InnerCells()[0]->SetIsBlocked(true);
    // Cell 0 was blocked by hand after everything had been unlocked. Unlocking 3 more does not go
    // back to it.
    grid.UnlockCellsInCount(3);
    EXPECT_TRUE(grid.InnerCells()[0]->GetIsBlocked());
}

TEST_F(GridTest, WithTheColliderCheckCellsStandOnlyOverTheHoldersColliders) {
    // The slab under Ground lies at the first cell's corner, (8, 3, -2). The loose box lies just
    // as close to the next cell's corner, (8, 3, -5), but outside the holder, so it must not earn
    // that cell a place.
    auto& grid = Grid(R"("cellsDensityX": 2, "cellsDensityZ": 3, "isNeedCheckInnerColliders": true,
                         "collidersHolderTrans": "../Ground", "collidersLayerMask": ["Default"])",
                      R"(, {"name": "Ground", "children": [
                             {"name": "Slab", "position": [8, 2.5, -2], "components": [{"type": "BoxCollider"}]}]},
                           {"name": "Loose", "position": [8, 2.5, -5], "components": [{"type": "BoxCollider"}]})");
    grid.GenerateGrid();
    ASSERT_EQ(grid.InnerCells().size(), 1U);
    EXPECT_EQ(grid.InnerCells()[0]->name, "InnerCell_floor_0_col_0_row_0");
}

TEST_F(GridTest, ACellIsInAColliderWhoseCentreIsFoundOnce) {
    SceneObject& box = Spawn(R"({"position": [10, 0, 0], "components": [{"type": "BoxCollider"}]})");
    // The null entry must be skipped, not dereferenced.
    const std::vector<Handle<Collider>> colliders = {nullptr, box.Require<BoxCollider>()};
    const auto cellAt = [&](const Vector3& position) {
        InnerCell cell;
        cell.cellObj = Spawn(fmt::format(R"({{"position": [{}, {}, {}]}})", position.x, position.y, position.z));
        return cell.GetIsCollidedWithColliders(colliders);
    };
    EXPECT_TRUE(cellAt({10.2f, 0.3f, 0}));
    EXPECT_FALSE(cellAt({11, 0, 0}));
    EXPECT_FALSE(cellAt({9, 0.7f, 0}));
    // A cell without an object has no position to test and must answer false.
    EXPECT_FALSE(InnerCell().GetIsCollidedWithColliders(colliders));

    // The answers must stay the same once the collider belongs to a kinematic body.
    box.Add<RigidBody>().SetKinematic(true);
    EXPECT_TRUE(cellAt({9.8f, 0, 0.4f}));
    EXPECT_FALSE(cellAt({11, 0, 0}));
}

TEST_F(GridTest, AnotherTransformCollidesWhenItStandsOverTheCellsSquare) {
    auto& grid = Grid(R"("cellsDensityX": 2, "cellsDensityZ": 3)");
    grid.GenerateGrid();
    // The first cell's square runs from (8, -2) along the world's x for 4/3 and along -z for 3.
    const std::pair<Vector3, bool> cases[] = {{{8.1f, 3, -2.1f}, true},  {{9.2f, 40, -4.9f}, true},
                                              {{7.9f, 3, -2.1f}, false}, {{8.1f, 3, -1.9f}, false},
                                              {{9.4f, 3, -3}, false},    {{8.5f, -9, -5.1f}, false}};
    for (const auto& [position, collides] : cases) {
        InnerCell& cell = *grid.InnerCells()[0];
        // The flag is sticky, so it has to be cleared before each case. The end of the test shows
        // why: with the flag set, a transform at (7, 7, 7), off the square, still counts as
        // colliding.
        cell.isCollidedWithSomething = false;
        const SceneObject& other =
            Spawn(fmt::format(R"({{"position": [{}, {}, {}]}})", position.x, position.y, position.z));
        EXPECT_EQ(cell.GetIsCollidedWithTrans(other.GetTransform()), collides) << PrintToString(position);
        EXPECT_EQ(cell.isCollidedWithSomething, collides);
    }
    InnerCell& cell = *grid.InnerCells()[1];
    cell.isCollidedWithSomething = true;
    EXPECT_TRUE(cell.GetIsCollidedWithTrans(grid.GetTransform()));
}

} // namespace
} // namespace fennick
