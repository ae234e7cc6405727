/*
 * Places or turns visuals in the late update by reading another transform. The two billboards
 * built on `BillboardBase` settle their target on creation and check that it is still there before
 * each use. The main camera is looked up once, on creation, so a later change of main camera is
 * not followed.
 */
#include "presentation/billboards/Billboards.h"

#include "engine/camera/Camera.h"
#include "engine/canvas/Canvas.h"
#include "engine/data/References.h"
#include "engine/scene/SceneObject.h"

namespace fennick::presentation {

namespace {
constexpr const char* BillboardsNamespace = "Misc.Billboards";
}

void BillboardBase::Describe(TypeBuilder<BillboardBase>& type) {
    type.Namespace(BillboardsNamespace).Abstract();
}

void CameraBillboard::Describe(TypeBuilder<CameraBillboard>& type) {
    type.Namespace(BillboardsNamespace).Base<BillboardBase>().Field("rotationOffset", &CameraBillboard::rotationOffset);
}

void CameraBillboard::OnCreate() {
    if (const Handle<Camera> camera = Camera::Main()) {
        Init(camera->GetTransform());
    }
}

void CameraBillboard::LookAtTarget() {
    if (Target) {
        // Multiplied on the right, the offset turns about the target's own axes, not the world's.
        GetTransform().SetRotation(Target->Rotation() * FromEuler(rotationOffset));
    }
}

void UIBillboard::Describe(TypeBuilder<UIBillboard>& type) {
    type.Namespace(BillboardsNamespace)
        .Base<BillboardBase>()
        .Requires<Canvas>()
        .Field("_canvas", &UIBillboard::_canvas)
        .Field("_yOffset", &UIBillboard::_yOffset);
}

void UIBillboard::OnCreate() {
    if (!_canvas) {
        _canvas = Owner().Find<Canvas>();
    }
    // The parent has to be taken as target before `SetParent` below replaces it with the camera,
    // or the label would follow the camera.
    if (const Handle<SceneObject> parent = Owner().Parent()) {
        Init(parent->GetTransform());
    }
    _camera = Camera::Main();
    if (_camera) {
        _canvas->SetCamera(_camera);
        Owner().SetParent(_camera->Owner(), KeepPose::World);
    }
}

void UIBillboard::OnLateUpdate() {
    // Once under the camera, the label is no longer destroyed along with its former parent, so it
    // has to remove itself.
    if (!Target) {
        Destroy(Owner());
        return;
    }
    GetTransform().SetPosition(Target->Position() + Vector3(0, _yOffset, 0));
}

void DirectionBillboard::Describe(TypeBuilder<DirectionBillboard>& type) {
    type.Namespace(BillboardsNamespace).Field("_direction", &DirectionBillboard::_direction);
}

void DirectionBillboard::OnLateUpdate() {
    // Set again each frame, so a turning parent does not carry it along. A `_direction` of (0, 1,
    // 0) gives 90 degrees about y.
    GetTransform().SetRotation(FromEuler(_direction * 90.0f));
}

void LookAtCamera::Describe(TypeBuilder<LookAtCamera>& type) {
    type.Namespace("Misc");
}

void LookAtCamera::OnCreate() {
    _mCamera = Camera::Main();
}

void LookAtCamera::OnLateUpdate() {
    if (_mCamera) {
        const Transform& camera = _mCamera->GetTransform();
        // Looks along the camera's forward from its own position, not at the camera, so objects
        // across the view stay parallel.
        GetTransform().LookAt(GetTransform().Position() + camera.Forward(), camera.Up());
    }
}

} // namespace fennick::presentation
