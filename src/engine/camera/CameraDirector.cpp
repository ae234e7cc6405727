/*
 * Puts the leading virtual camera's shot, or a blend towards it, on the transform and the `Camera`
 * of its object. `_shown` carries the result from one frame to the next, so a blend can start from
 * what was last on screen.
 */
#include "engine/camera/CameraDirector.h"

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCameras.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"

namespace fennick::inline engine {

namespace {

Ease EaseOf(BlendStyle style) {
    switch (style) {
    case BlendStyle::EaseInOut:
        return Ease::InOutSine;
    case BlendStyle::EaseIn:
        return Ease::InSine;
    case BlendStyle::EaseOut:
        return Ease::OutSine;
    default:
        return Ease::Linear;
    }
}

} // namespace

void CameraBlend::Describe(TypeBuilder<CameraBlend>& type) {
    type.Field("style", &CameraBlend::style).Field("time", &CameraBlend::time);
}

void CameraDirector::Describe(TypeBuilder<CameraDirector>& type) {
    type.Requires<Camera>().Field("defaultBlend", &CameraDirector::_defaultBlend);
}

void CameraDirector::OnEnable() {
    // With no active camera, `SwitchTo` cuts to the next one instead of blending.
    _active = nullptr;
    _transition.reset();
    VirtualCameras::Get()._directors.Add(*this);
}

void CameraDirector::Direct(Handle<VirtualCamera> leader) {
    // The switch must come before `_shown` is overwritten, as it saves last frame's shot as the
    // start of the blend.
    if (leader.Id() != _active.Id()) {
        SwitchTo(leader);
    }
    if (!_active) {
        return;
    }
    _shown = _active->State();
    if (_transition) {
        AdvanceTransition();
    }
    Show();
}

void CameraDirector::SwitchTo(Handle<VirtualCamera> camera) {
    if (camera && _active && !_active->IsDoomed() && _defaultBlend.style != BlendStyle::Cut) {
        // If a blend is interrupted, no leaving camera is kept, so `from` stays frozen at the
        // mixed shot.
        _transition = Transition{_defaultBlend, _shown, IsBlending() ? nullptr : _active};
    } else {
        _transition.reset();
    }
    _active = camera;
}

void CameraDirector::AdvanceTransition() {
    if (!_transition) {
        return;
    }
    auto& [blend, from, leaving, elapsed] = *_transition;
    elapsed += Time::Get().Delta();
    if (HasReached(elapsed, blend.time)) {
        // `_shown` already holds the new camera's own shot. The references bound above are dead
        // after this.
        _transition.reset();
        return;
    }
    // A leaving camera that is still live keeps moving during the blend; otherwise its last shot
    // stands.
    if (leaving && leaving->IsLive()) {
        from = leaving->State();
    }
    _shown = Blend(from, _shown, Eased(EaseOf(blend.style), elapsed / blend.time));
}

void CameraDirector::Show() const {
    // The offset runs along the camera's axes, so it is turned into the world first.
    GetTransform().SetPosition(_shown.position + _shown.rotation * _shown.shakeOffset);
    GetTransform().SetRotation(_shown.rotation * FromEuler(_shown.shakeAngles));
    Owner().Require<Camera>().SetFieldOfView(_shown.fieldOfView);
}

} // namespace fennick::inline engine
