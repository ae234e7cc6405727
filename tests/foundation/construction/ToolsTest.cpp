/*
 * Checks the scene-building components: cubes that grow from a pivot, walls around meshes,
 * material setters, corner gradients, gizmos, the grid's debug marks and a click-driven measuring
 * tool. The scenes come from JSON, and the tests compare world bounds, assigned assets, recorded
 * debug marks or logged messages with values worked out by hand. Several components do their work
 * during a frame, so a Step comes between spawning them and checking the result.
 */
#include "foundation/FoundationTypes.h"
#include "foundation/construction/CubeAddit.h"
#include "foundation/construction/GradientColorize.h"
#include "foundation/construction/InnerPlanesAroundCollidersGenerator.h"
#include "foundation/construction/MaterialSetters.h"
#include "foundation/construction/MeshBoundsTest.h"
#include "foundation/construction/PlaneTransformsGridGenerator.h"

#include "engine/data/Assets.h"
#include "engine/device/Screen.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

namespace fennick {
namespace {

using namespace foundation;
using namespace testing;

class ToolsTest : public EngineTest {
protected:
    void Install(Engine&, TypeRegistry& types) override { RegisterTypes(types); }

    static Bounds BoundsOf(const SceneObject& holder) {
        // The holder is only the pivot; the collider sits on its child named Cube.
        return holder.FindChild("Cube")->Require<BoxCollider>().WorldBounds();
    }
};

TEST_F(ToolsTest, PivotsAddUpToCornersAndACubeGrowsFromIts) {
    using enum CubePivotPoint;
    // Each name contributes half a unit on one axis, and the sum is the corner: BACK gives z =
    // -0.5, DOWN y = -0.5 and RIGHT x = 0.5. MIDDLE adds nothing.
    EXPECT_EQ(CubeAddit::CreateMultiPivotsByList({BACK, DOWN, RIGHT}), Vector3(0.5f, -0.5f, -0.5f));
    EXPECT_EQ(CubeAddit::CreateMultiPivotsByList({MIDDLE, UP, FORWARD, LEFT}), Vector3(-0.5f, 0.5f, 0.5f));
    EXPECT_EQ(CubeAddit::CreatePivot(static_cast<CubePivotPoint>(9)), Vector3());

    SceneObject& holder = CubeAddit::CreateCubeWithPivotPos({0.5f, -0.5f, 0});
    EXPECT_EQ(holder.Name(), "CubeHolder");
    // The holder stands at the pivot while the cube is shifted back, so at scale 1 the cube is
    // still centred on the origin.
    EXPECT_EQ(holder.FindChild("Cube")->GetTransform().Position(), Vector3());
    EXPECT_TRUE(holder.FindChild("Cube")->Require<MeshRenderer>().GetMesh());
    // Scaling the holder keeps the pivot fixed. On x the side at 0.5 stays and the other moves to
    // 0.5 - 3 = -2.5; on y the bottom stays at -0.5 and the top reaches 1.5; z is centred on the
    // pivot and grows both ways.
    holder.GetTransform().SetLocalScale({3, 2, 1});
    const Bounds bounds = BoundsOf(holder);
    EXPECT_THAT(bounds.min, IsNear(Vector3(-2.5f, -0.5f, -0.5f)));
    EXPECT_THAT(bounds.max, IsNear(Vector3(0.5f, 1.5f, 0.5f)));
}

TEST_F(ToolsTest, EightWallsRingEachMeshAndNothingElseIsTouched) {
    SceneObject& walls = Spawn(R"({"components": [{"type": "InnerPlanesAroundCollidersGenerator", "_height": 5}],
        "children": [
          {"name": "Yard", "position": [10, 0, 0], "components": [
              {"type": "MeshRenderer", "mesh": {"parts": [{"shape": "Box", "size": [4, 1, 6]}]}}],
           "children": [{"name": "Lamp", "components": [
              {"type": "MeshRenderer", "mesh": {"parts": [{"shape": "Sphere"}]}}]}]},
          {"name": "Empty"}]})");
    Step();
    const auto& generator = walls.Require<InnerPlanesAroundCollidersGenerator>();
    // Only Yard gets walls: Empty has no mesh, and Lamp, though it has one, is nested below Yard.
    // Yard's 9 children are the 8 walls and Lamp.
    ASSERT_EQ(generator.ColliderObjectsInside().size(), 8U);
    SceneObject& yard = *walls.FindChild("Yard");
    EXPECT_EQ(yard.ChildCount(), 9);
    EXPECT_EQ(walls.FindChild("Empty")->ChildCount(), 0);

    // Each wall runs from a corner to the middle of its side, a unit thick, outside the bounds.
    const std::tuple<std::string, Vector3, Vector3> expected[] = {
        {"LeftUpGenCollider", {7, 0, -3}, {8, 5, 0}},     {"LeftDownGenCollider", {7, 0, 0}, {8, 5, 3}},
        {"UpLeftGenCollider", {8, 0, 3}, {10, 5, 4}},     {"UpRightGenCollider", {10, 0, 3}, {12, 5, 4}},
        {"RightUpGenCollider", {12, 0, -3}, {13, 5, 0}},  {"RightDownGenCollider", {12, 0, 0}, {13, 5, 3}},
        {"DownLeftGenCollider", {8, 0, -4}, {10, 5, -3}}, {"DownRightGenCollider", {10, 0, -4}, {12, 5, -3}}};
    for (const auto& [name, min, max] : expected) {
        const Handle<SceneObject> wall = yard.FindChild(name);
        ASSERT_TRUE(wall) << name;
        EXPECT_THAT(BoundsOf(*wall).min, IsNear(min)) << name;
        EXPECT_THAT(BoundsOf(*wall).max, IsNear(max)) << name;
        // The walls are there to collide and not to be seen, so their renderers are off.
        EXPECT_FALSE(wall->FindChild("Cube")->Require<MeshRenderer>().IsEnabled());
    }
    // Lamp is a child of Yard just as the walls are, so this guards against it being resized or
    // hidden along with them.
    const SceneObject& lamp = *yard.FindChild("Lamp");
    EXPECT_EQ(lamp.GetTransform().LocalScale(), Vector3(1));
    EXPECT_TRUE(lamp.Require<MeshRenderer>().IsEnabled());
}

TEST_F(ToolsTest, SettersGiveTheirMaterialToWhatDataNamesOrToAllBelow) {
    // The assets are written first because the scene below refers to them by name.
    WriteAsset("Ice", R"({"type": "PhysicsMaterial"})");
    WriteAsset("Gold", R"({"type": "Material", "color": "#ffcc00"})");
    SceneObject& root = Spawn(R"({"components": [
            {"type": "BoxCollider"}, {"type": "PhysicsMaterialSetter", "_material": "Ice"},
            {"type": "MeshRenderer"}, {"type": "MaterialSetter", "_material": "Gold", "_renderers": ["Named"]}],
        "children": [
            {"name": "Child", "components": [{"type": "SphereCollider"}, {"type": "MeshRenderer"}]},
            {"name": "Named", "components": [{"type": "MeshRenderer"}]}]})");
    root.Require<PhysicsMaterialSetter>().SetMaterial();
    root.Require<MaterialSetter>().SetMaterial();
    const PhysicsMaterial* ice = Assets::Get().Find<PhysicsMaterial>("Ice").Get();
    EXPECT_EQ(root.Require<BoxCollider>().GetMaterial().Get(), ice);
    // The physics setter names no colliders and so covers its own object and the child. The other
    // setter names one renderer, and the rest must stay without a material.
    EXPECT_EQ(root.FindChild("Child")->Require<SphereCollider>().GetMaterial().Get(), ice);
    EXPECT_EQ(root.FindChild("Named")->Require<MeshRenderer>().GetMaterial().Get(),
              Assets::Get().Find<Material>("Gold").Get());
    EXPECT_FALSE(root.FindChild("Child")->Require<MeshRenderer>().GetMaterial());

    // Reset replaces the single named renderer with all those on the object and below it, so the
    // second SetMaterial also reaches the root and Child.
    root.Require<MaterialSetter>().Reset();
    root.Require<MaterialSetter>().SetMaterial();
    EXPECT_TRUE(root.Require<MeshRenderer>().GetMaterial());
    EXPECT_TRUE(root.FindChild("Child")->Require<MeshRenderer>().GetMaterial());
}

TEST_F(ToolsTest, AGradientHasOneColourToACornerAndGoesWithItsComponent) {
    SceneObject& both = Spawn(R"({"components": [{"type": "Canvas"}], "children": [
        {"name": "Raw", "components": [{"type": "Image"}, {"type": "GradientColorize", "BackgroundRawImage": ".",
            "LeftDownColor": "#ff0000", "LeftUpColor": "#00ff00", "RightDownColor": "#0000ff", "RightUpColor": "#ffffff80"}]},
        {"name": "Sprite", "components": [{"type": "Image"}, {"type": "GradientColorizeSprite", "BackgroundImage": ".",
            "LeftDownColor": "#ff0000", "RightUpColor": "#ffffff"}]}]})");
    Step();
    SceneObject& raw = *both.FindChild("Raw");
    const Asset<Texture> texture = raw.Require<GradientColorize>().GetTexture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(raw.Require<Image>().GetTexture(), texture);
    // One pixel for each corner is enough. In the pixel coordinates x = 1 is right and y = 1 is
    // up, so {0, 1} holds LeftUpColor.
    EXPECT_EQ(texture->Size(), Vector2Int(2, 2));
    EXPECT_EQ(texture->Pixel({0, 0}), (Color{1, 0, 0, 1}));
    EXPECT_EQ(texture->Pixel({0, 1}), (Color{0, 1, 0, 1}));
    EXPECT_EQ(texture->Pixel({1, 0}), (Color{0, 0, 1, 1}));
    // The alpha byte 80 in hex is 128 of 255, about 0.502, hence the tolerance.
    EXPECT_NEAR(texture->Pixel({1, 1}).a, 0.5f, 0.01f);

    SceneObject& sprite = *both.FindChild("Sprite");
    const Asset<Sprite> shown = sprite.Require<Image>().GetSprite();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->texture, sprite.Require<GradientColorizeSprite>().GetTexture());
    EXPECT_EQ(shown->region, (Rect{{0, 0}, {1, 1}}));
    EXPECT_EQ(shown->texture->Pixel({1, 1}), Color::White());

    Destroy(both);
    Step();
    // The component made the texture and takes it along when destroyed. The handles held by this
    // test do not keep the texture or the sprite alive; they turn empty.
    EXPECT_FALSE(texture);
    EXPECT_FALSE(shown);
}

TEST_F(ToolsTest, GizmosDrawWhenTheirFlagIsSet) {
    DebugDraw& draw = DebugDraw::Get();
    draw.SetShown(true);
    SceneObject& root = Spawn(R"({"children": [
        {"name": "Always", "position": [1, 2, 3], "components": [{"type": "GizmoDrawing", "Mode": ["AlwaysDraw"],
            "Gizmo": {"type": "GizmosSphere", "Radius": 0.5}}]},
        {"name": "Selected", "position": [4, 0, 0], "rotation": [0, 90, 0], "components": [{"type": "GizmoDrawing",
            "Mode": ["SelectedDraw"], "Gizmo": {"type": "GizmosCube", "gizmosColor": "#00ff00", "gizmosSize": [1, 2, 3]}}]},
        {"name": "Both", "components": [{"type": "GizmoDrawing", "Mode": ["AlwaysDraw", "SelectedDraw"],
            "Gizmo": {"type": "GizmosSphere"}}]},
        {"name": "Never", "components": [{"type": "GizmoDrawing", "Gizmo": {"type": "GizmosSphere"}}]}]})");
    const auto marks = [&] {
        std::vector<std::tuple<DebugDraw::Kind, Vector3, Vector3>> found;
        for (const DebugDraw::Mark& mark : draw.Marks()) {
            // The matchers compare these tuples exactly, so the corners are rounded to three
            // decimals to drop the tiny errors that a 90 degree rotation leaves.
            found.emplace_back(mark.kind, glm::round(mark.from * 1000.0f) / 1000.0f,
                               glm::round(mark.to * 1000.0f) / 1000.0f);
        }
        return found;
    };
    Step();
    // A sphere is recorded by the corners of the box around it: centre (1, 2, 3) with radius 0.5.
    // The sphere without a radius in its data gets 0.1.
    const auto always = std::tuple(DebugDraw::Kind::Sphere, Vector3(0.5f, 1.5f, 2.5f), Vector3(1.5f, 2.5f, 3.5f));
    const auto both = std::tuple(DebugDraw::Kind::Sphere, Vector3(-0.1f), Vector3(0.1f));
    EXPECT_THAT(marks(), UnorderedElementsAre(always, both));
    EXPECT_EQ(draw.Marks()[0].color, (Color{1, 0, 0, 1}));

    // Selecting the root is enough for its child Selected to be drawn.
    draw.Select(root);
    Step();
    // Both has both modes and still appears once, and Never stays absent. The box keeps its size
    // of (1, 2, 3) along the world axes although its object is turned by 90 degrees; the line does
    // follow the turn and runs along the world's x.
    EXPECT_THAT(marks(), UnorderedElementsAre(
                             always, both,
                             std::tuple(DebugDraw::Kind::WireBox, Vector3(3.5f, -1, -1.5f), Vector3(4.5f, 1, 1.5f)),
                             std::tuple(DebugDraw::Kind::Line, Vector3(4, 0, 0), Vector3(10, 0, 0))));
}

TEST_F(ToolsTest, TheGridShowsItsCellsOnceMade) {
    DebugDraw& draw = DebugDraw::Get();
    draw.SetShown(true);
    auto& grid = Spawn(R"({"children": [{"name": "Plane", "components": [
              {"type": "MeshRenderer", "mesh": {"parts": [{"shape": "Plane", "size": [2, 1, 2]}]}}]}],
          "components": [{"type": "PlaneTransformsGridGenerator", "targetPlaneTrans": "Plane",
              "targetPlaneMeshFilter": "Plane", "cellsDensityX": 2, "cellsDensityZ": 1,
              "isHaveBlockedCells": true, "initAvailableCellsCount": 1}]})")
                     .Require<PlaneTransformsGridGenerator>();
    Step();
    // Before GenerateGrid there are no cells, and the plane alone must leave no marks.
    EXPECT_THAT(draw.Marks(), IsEmpty());
    grid.GenerateGrid();
    Step();
    ASSERT_EQ(draw.Marks().size(), 2U);
    EXPECT_EQ(draw.Marks()[0].color, Color::White());
    // One cell is available and drawn white; the second is blocked and drawn red.
    EXPECT_EQ(draw.Marks()[1].color, (Color{1, 0, 0, 1}));
    // The second cell's corner is (0, 0, -1), and its mark reaches half a unit beyond that on each
    // axis.
    EXPECT_THAT(draw.Marks()[1].to, IsNear(Vector3(0.5f, 0.5f, -0.5f)));
}

TEST_F(ToolsTest, ClicksMeasureAMeshAcrossThenAlong) {
    Spawn(R"({"name": "Eye", "position": [0.2, 0.1, -10], "components": [{"type": "Camera"}]})");
    Spawn(R"({"name": "Crate", "position": [0.2, 0.1, 0], "components": [{"type": "BoxCollider", "size": [2, 2, 2]},
        {"type": "MeshRenderer", "mesh": {"parts": [{"shape": "Box", "size": [2, 2, 2]}]}}]})");
    auto& test = Spawn(R"({"components": [{"type": "MeshBoundsTest"}]})").Require<MeshBoundsTest>();
    // The camera looks along +z straight at the crate, so the middle of the screen hits its front
    // face at (0.2, 0.1, -1).
    const Vector2 middle = Vector2(Screen::Get().Size()) / 2.0f;
    EXPECT_EQ(test.Marker1()->LocalScale(), Vector3(0.15f));

    Tap(middle);
    // The first click measures along x through the hit point. The markers go to the crate's sides
    // at 0.2 - 1 and 0.2 + 1, each 1 away from the hit.
    EXPECT_THAT(test.Marker1()->Position(), IsNear(Vector3(-0.8f, 0.1f, -1)));
    EXPECT_THAT(test.Marker2()->Position(), IsNear(Vector3(1.2f, 0.1f, -1)));
    EXPECT_THAT(TakeMessages(), IsSupersetOf({"Distance 1: 1", "Distance 2: 1"}));

    Tap(middle);
    // The same click again measures along z. The hit is already on the front face, so the
    // distances are 0 and 2. Other messages may be logged too, which is why the check is for a
    // superset.
    EXPECT_THAT(test.Marker1()->Position(), IsNear(Vector3(0.2f, 0.1f, -1)));
    EXPECT_THAT(test.Marker2()->Position(), IsNear(Vector3(0.2f, 0.1f, 1)));
    EXPECT_THAT(TakeMessages(), IsSupersetOf({"Distance 1: 0", "Distance 2: 2"}));
}

} // namespace
} // namespace fennick
