/*
 * Checks how billboards turn with the camera and how a UI billboard follows the object it was
 * spawned under. Each test changes the camera or the target and then steps a frame, because the
 * components do their work during the frame. The UI billboard cases also check its lifetime
 * through handles, which turn false once their object is gone.
 */
#include "engine/camera/Camera.h"
#include "engine/canvas/Canvas.h"
#include "presentation/PresentationTypes.h"
#include "presentation/billboards/Billboards.h"
#include "support/EngineTest.h"

namespace fennick::presentation {
namespace {

using namespace testing;

class BillboardTest : public EngineTest {
protected:
    void Install(Engine&, TypeRegistry& types) override { RegisterTypes(types); }

    void SetUp() override {
        EngineTest::SetUp();
        // Tilted about all three axes, so a billboard that took over just part of the camera's
        // rotation would not match.
        _camera = Spawn(R"({"name": "Camera", "position": [0, 10, -10], "rotation": [30, 20, 5],
            "components": [{"type": "Camera"}]})");
    }

    static float DegreesBetween(const Quaternion& a, const Quaternion& b) { return Angle(a, b); }

    Handle<SceneObject> _camera;
};

TEST_F(BillboardTest, CameraBillboardsAndLookAtCameraTakeTheCamerasTurn) {
    SceneObject& plain = Spawn(R"({"rotation": [0, 180, 0], "components": [{"type": "CameraBillboard"}]})");
    SceneObject& offset = Spawn(R"({"components": [{"type": "CameraBillboard", "rotationOffset": [0, 90, 0]}]})");
    SceneObject& looking = Spawn(R"({"position": [3, 0, 3], "components": [{"type": "LookAtCamera"}]})");
    // The camera turns after the billboards were spawned, so a rotation taken once at the start
    // would not pass.
    _camera->GetTransform().SetRotation(FromEuler({10, -40, 0}));
    Step();
    const Quaternion camera = _camera->GetTransform().Rotation();
    EXPECT_LT(DegreesBetween(plain.GetTransform().Rotation(), camera), 0.01f);
    // The offset is multiplied on the right and so turns about the camera's own, already tilted
    // axes, not those of the world.
    EXPECT_LT(DegreesBetween(offset.GetTransform().Rotation(), camera * FromEuler({0, 90, 0})), 0.01f);
    // It takes the camera's rotation and does not aim at the camera's position, which from (3, 0,
    // 3) would give a different angle.
    EXPECT_LT(DegreesBetween(looking.GetTransform().Rotation(), camera), 0.01f);
}

TEST_F(BillboardTest, ADirectionCountsQuarterTurns) {
    SceneObject& turned = Spawn(R"({"components": [{"type": "DirectionBillboard", "_direction": [1, 2, 0]}]})");
    Step();
    // Each component is multiplied by 90 degrees: (1, 2, 0) becomes (90, 180, 0).
    EXPECT_LT(DegreesBetween(turned.GetTransform().Rotation(), FromEuler({90, 180, 0})), 0.01f);
}

TEST_F(BillboardTest, AUIBillboardFollowsItsTargetInOrOutOfViewAndGoesWithIt) {
    SceneObject& unit = Spawn(R"({"name": "Unit", "position": [0, 0, 5], "children": [{"name": "Label",
        "components": [{"type": "Canvas", "space": "World"}, {"type": "VisibilityProbe"}, {"type": "UIBillboard", "_yOffset": 2}]}]})");
    // The label was spawned under Unit, but before the first frame it is already a child of the
    // camera. It therefore has to follow Unit by position and does not go automatically when Unit
    // does.
    const Handle<SceneObject> label = World::Get().FindRoot("Camera")->FindChild("Label");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->Require<Canvas>().GetCamera(), _camera->Find<Camera>());
    Step();
    EXPECT_THAT(label->GetTransform().Position(), IsNear(Vector3(0, 2, 5)));

    // Behind the camera, out of its view, and back.
    for (const Vector3& place : {Vector3(0, 10, -200), Vector3(4, 0, 8)}) {
        unit.GetTransform().SetPosition(place);
        Step();
        // The label keeps 2 above its target whether or not the camera can see it: (0, 12, -200)
        // behind the camera, then (4, 2, 8).
        EXPECT_THAT(label->GetTransform().Position(), IsNear(place + Vector3(0, 2, 0)));
    }
    Destroy(unit);
    Step();
    // One frame after its target is destroyed the label is still there, and the second frame
    // removes it.
    EXPECT_TRUE(label);
    Step();
    EXPECT_FALSE(label);
}

TEST_F(BillboardTest, AUIBillboardWithoutAParentHasNothingToFollowAndGoesOnItsFirstFrame) {
    const Handle<SceneObject> label =
        &Spawn(R"({"name": "Loose", "components": [{"type": "Canvas", "space": "World"}, {"type": "UIBillboard"}]})");
    EXPECT_TRUE(label);
    Step();
    EXPECT_FALSE(label);
}

} // namespace
} // namespace fennick::presentation
