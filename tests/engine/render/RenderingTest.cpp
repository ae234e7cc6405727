/*
 * Tests visibility events, debug marks and the draw lists handed to a display, without opening a
 * window. RenderingTest supplies a camera and the asset folders, and DrawListTest adds a display
 * that remembers the last list it was shown. Each check changes the world, steps the engine, then
 * reads the recorded events, the marks or that list. A change therefore counts only after a Step.
 */
#include "engine/camera/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshRenderer.h"
#include "support/Allocations.h"
#include "support/EngineTest.h"

namespace fennick {
namespace {

using namespace testing;

// Each visibility event adds one character to the story, so both number and order can be checked.
// The two debug hooks draw different kinds of mark, which tells them apart in the list.
struct Watcher final : Component {
    void OnBecameVisible() override { story += "+"; }
    void OnBecameInvisible() override { story += "-"; }
    void OnDebugDraw(DebugDraw& draw) override { draw.WireBox({}, Vector3(1), {}); }
    void OnDebugDrawSelected(DebugDraw& draw) override { draw.Sphere({}, 1, {}); }

    std::string story;
};

/// No display, and a camera at the origin.
class RenderingTest : public EngineTest {
protected:
    void Configure(EngineOptions& options) override {
        options.assetFolders.push_back(SourceFolder() / "assets");
        options.assetFolders.push_back(SourceFolder() / "tests/scenes");
    }

    void Install(Engine&, TypeRegistry& types) override {
        types.Add<Watcher>();
        World::Get().Create("Camera").Add<Camera>();
    }
};

TEST_F(RenderingTest, AProbeTellsOfEachChangeOfVisibilityOnce) {
    SceneObject& object =
        Spawn(R"({"position": [0, 0, 10], "components": [{"type": "Watcher"}, {"type": "VisibilityProbe"}]})");
    // Each step pairs a change with the events it should cause, and builds on the state the step
    // before left. The move to 3.6 stays in view and so expects nothing, while 4.2 is outside.
    const std::pair<std::function<void()>, const char*> steps[] = {
        {[] {}, "+"},
        {[&] { object.GetTransform().SetPosition({3.6f, 0, 10}); }, ""},
        {[&] { object.GetTransform().SetPosition({4.2f, 0, 10}); }, "-"},
        {[&] { Camera::Main()->GetTransform().LookAt({4, 0, 10}); }, "+"},
        {[] { Camera::Main()->SetCullingMask({}); }, "-"},
        {[] { Camera::Main()->SetCullingMask(LayerMask::Everything()); }, "+"},
        {[&] { object.SetActive(false); }, "-"}};
    for (const auto& [change, story] : steps) {
        change();
        // The second frame would expose an event that repeats while nothing changes, as "++" for
        // example.
        Step(2);
        // The exchange empties the story, so the next step sees only its own events.
        EXPECT_EQ(std::exchange(object.Require<Watcher>().story, {}), story);
    }
}

TEST_F(RenderingTest, DebugMarksLastAFrameOrTheirTimeAndOnlyWhileShown) {
    using enum DebugDraw::Kind;
    DebugDraw& draw = DebugDraw::Get();
    const auto kind = [](DebugDraw::Kind expected) { return Field(&DebugDraw::Mark::kind, expected); };
    SceneObject& parent = Spawn(R"({"children": [{"components": [{"type": "Watcher"}]}]})");
    // Drawn while marks are hidden. Its five seconds would outlast the checks below, so it would
    // show up there as a second Line if it had been kept.
    draw.Ray({}, Axis::Up, {}, 5);
    Step();
    EXPECT_THAT(draw.Marks(), IsEmpty());

    draw.SetShown(true);
    draw.Ray({}, Axis::Up, {}, 1);
    draw.Box({}, Vector3(1), {});
    Step();
    // The ray has a second to live, the box a single frame, and the Watcher's hook draws its wire
    // box anew in each frame.
    EXPECT_THAT(draw.Marks(), ElementsAre(kind(Line), kind(Box), kind(WireBox)));
    RunFor(0.9);
    EXPECT_THAT(draw.Marks(), ElementsAre(kind(Line), kind(WireBox)));
    // Selects the parent although the Watcher sits on its child, so the sphere shows that
    // selection reaches down the hierarchy.
    draw.Select(parent);
    // Completes the ray's one second, so the Line is gone.
    RunFor(0.1);
    EXPECT_THAT(draw.Marks(), ElementsAre(kind(WireBox), kind(Sphere)));
}

class DrawListTest : public RenderingTest {
protected:
    struct Keeper final : Display {
        // Keeps only the address, so the list must still exist after Show returns. NextList reads
        // it once Step is done.
        void Show(const DrawList& shown) override { list = &shown; }

        const DrawList* list = nullptr;
    };

    void Configure(EngineOptions& options) override {
        RenderingTest::Configure(options);
        options.devices.display = _display;
    }

    const DrawList& NextList() {
        Step();
        return *_display->list;
    }

    static MeshRenderer& Place(Mesh& mesh, const Vector3& position) {
        auto& renderer = World::Get().Create("Thing").Add<MeshRenderer>();
        renderer.SetMesh(mesh);
        renderer.GetTransform().SetPosition(position);
        return renderer;
    }

    static int Triangles(const std::vector<DrawBatch>& batches) {
        std::uint32_t count = 0;
        for (const DrawBatch& batch : batches) {
            // A section counts indices of one copy: a box has 36, so 200 instances make 36 / 3 *
            // 200 = 2400 triangles.
            count += batch.section.indexCount / 3 * batch.instanceCount;
        }
        return static_cast<int>(count);
    }

    std::shared_ptr<Keeper> _display = std::make_shared<Keeper>();
};

TEST_F(DrawListTest, WhatIsOutOfViewIsLeftOutButMayStillCastAShadow) {
    // Turns the sun to shine straight down, so the box at height 40 is out of view but casts its
    // shadow onto the visible region.
    Environment::Get().sun.rotation = FromEuler({90, 0, 0});
    Mesh& box = Mesh::Primitive(PartShape::Box);
    Place(box, {0, 0, 10});
    Place(box, {0, 40, 10});
    Place(box, {0, 0, -50});
    Place(box, {0, 0, 10}).SetEnabled(false);
    Place(box, {0, 0, 10}).Owner().SetLayer(3);
    Destroy(Place(box, {0, 0, 10}).Owner());
    Camera::Main()->SetCullingMask(~LayerMask::Of(3));
    Step();

    const DrawList& list = NextList();
    // A box has 12 triangles. Only the first is drawn, and the one overhead joins it as a caster.
    // The box behind the camera, the disabled, the masked and the destroyed one appear in neither
    // list.
    EXPECT_EQ(Triangles(list.opaque), 12);
    EXPECT_EQ(Triangles(list.shadowCasters), 24);
}

TEST_F(DrawListTest, CopiesAreInstancedAndOddmentsMerged) {
    Mesh& box = Mesh::Primitive(PartShape::Box);
    for (int i = 0; i < 200; ++i) {
        // A different colour alone does not break up the batch: all 200 share the box mesh and are
        // drawn as 200 instances.
        Place(box, {0, 0, 10 + i}).OwnMaterial().color.r = static_cast<float>(i) / 200;
        // Each of these has a mesh of its own, so instancing cannot apply. They end up in one
        // merged batch, recognised by its null mesh.
        Place(box, {1, 0, 10 + i}).OwnMesh();
    }
    const DrawList& list = NextList();
    EXPECT_THAT(list.opaque, ElementsAre(Field(&DrawBatch::instanceCount, 200), Field(&DrawBatch::mesh, nullptr)));
    EXPECT_EQ(Triangles(list.opaque), 400 * 12);
}

TEST_F(DrawListTest, TheShadowMapMovesByWholePixels) {
    Transform& camera = Camera::Main()->GetTransform();
    camera.SetRotation(FromEuler({45, 20, 0}));
    const auto landmark = [&](const Vector3& cameraPosition) {
        camera.SetPosition(cameraPosition);
        // Clip space runs from -1 to 1 across the map, so multiplying by half the map size gives
        // the fixed world point's place in shadow map pixels.
        return Vector2(NextList().shadow->worldToClip * Vector4(3, 0, 7, 1)) * (ShadowView::MapSize / 2.0f);
    };
    const Vector2 first = landmark({0, 30, -30});
    for (const Vector3& position : {Vector3(0.37f, 30, -30), Vector3(5.1f, 30.2f, -27.7f)}) {
        const Vector2 moved = landmark(position) - first;
        // Makes sure the map did move with the camera, as an unmoved map would pass the
        // whole-pixel check for nothing.
        EXPECT_GT(glm::length(moved), 0.5f);
        EXPECT_THAT(moved, IsNear(glm::round(moved), 0.02f));
    }
}

TEST_F(DrawListTest, ABusySceneTakesFewCallsAndSettlesToNoAllocations) {
    Restart("ToyTown");
    // Allocations made while the scene starts up happen here, outside the measured steps.
    RunFor(5.9);
    const DrawList& list = NextList();
    EXPECT_GT(Triangles(list.opaque), 5000);
    EXPECT_LT(list.opaque.size() + list.blended.size(), 16U);
    EXPECT_EQ(AllocationsDuring([&] { Step(10); }), 0U);
}

} // namespace
} // namespace fennick
