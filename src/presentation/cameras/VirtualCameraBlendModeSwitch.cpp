/*
 * Changes the camera director's default blend, and can bring back the blend time recorded on
 * creation.
 */
#include "presentation/cameras/VirtualCameraBlendModeSwitch.h"

#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"

namespace fennick::presentation {

void VirtualCameraBlendModeSwitch::Describe(TypeBuilder<VirtualCameraBlendModeSwitch>& type) {
    type.Field("_cameraDirector", &VirtualCameraBlendModeSwitch::_cameraDirector)
        .Operation("Reset", &VirtualCameraBlendModeSwitch::Reset);
}

void VirtualCameraBlendModeSwitch::OnCreate() {
    *_instance = this;
    _defaultBlendTime = _cameraDirector->DefaultBlend().time;
}

void VirtualCameraBlendModeSwitch::OnDestroy() {
    *_instance = nullptr;
}

void VirtualCameraBlendModeSwitch::SwitchBlendMode(BlendStyle style, float blendSpeed) {
    _cameraDirector->SetDefaultBlend({style, blendSpeed});
}

void VirtualCameraBlendModeSwitch::SwitchBlendMode(BlendStyle style) {
    // Keeps the time now in force, which may come from an earlier switch and not from the recorded
    // default.
    SwitchBlendMode(style, _cameraDirector->DefaultBlend().time);
}

void VirtualCameraBlendModeSwitch::Reset() {
    // Only the time goes back. With a recorded time of 2, a switch to another style at 0.5 and
    // then `Reset` leaves that style at 2.
    SwitchBlendMode(_cameraDirector->DefaultBlend().style, _defaultBlendTime);
}

} // namespace fennick::presentation
