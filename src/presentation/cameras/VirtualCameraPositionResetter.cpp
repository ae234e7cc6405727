/*
 * Records the object's pose on the first frame and, on request, turns the object back and tells
 * the framing how far away the start lies. `ResetPosition` needs that first frame behind it, as
 * until then the recorded pose is only the default.
 */
#include "presentation/cameras/VirtualCameraPositionResetter.h"

#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace fennick::presentation {

void VirtualCameraPositionResetter::Describe(TypeBuilder<VirtualCameraPositionResetter>& type) {
    type.Namespace("Corvane.Misc.VirtualCameras")
        .Requires<VirtualCamera>()
        .Operation("ResetPosition", &VirtualCameraPositionResetter::ResetPosition);
}

void VirtualCameraPositionResetter::OnCreate() {
    _camera = Owner().Find<VirtualCamera>();
    _framingStage = Owner().Find<CameraFraming>();
}

void VirtualCameraPositionResetter::OnFirstFrame() {
    _startPos = GetTransform().Position();
    _startRotation = GetTransform().Rotation();
}

void VirtualCameraPositionResetter::ResetPosition() {
    GetTransform().SetRotation(_startRotation);
    const Vector3 current = GetTransform().Position();
    if (_framingStage) {
        // The offset runs from the current place to the start and leaves height out: a start at
        // (0, 5, 0) and a camera at (3, 7, 4) give (-3, 0, -4).
        _framingStage->NoteTargetJumped({_startPos.x - current.x, 0, _startPos.z - current.z});
    }
}

} // namespace fennick::presentation
