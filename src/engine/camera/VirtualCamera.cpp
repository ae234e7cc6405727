/*
 * Works out one camera's shot a frame, starting from where its transform stands. The position and
 * rotation are written back, so damping goes on from there in the next frame. The shake goes into
 * the state alone and never builds up in the transform.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/CameraExtension.h"
#include "engine/camera/CameraFraming.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/VirtualCameras.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace fennick::inline engine {

void VirtualCamera::Describe(TypeBuilder<VirtualCamera>& type) {
    type.Field("priority", &VirtualCamera::_priority)
        .Field("fieldOfView", &VirtualCamera::_fieldOfView)
        .Field("follow", &VirtualCamera::_follow)
        .Field("followOffset", &VirtualCamera::_followOffset)
        .Field("lookAt", &VirtualCamera::_lookAt)
        .Field("lookOffset", &VirtualCamera::_lookOffset)
        .Field("lookDamping", &VirtualCamera::_lookDamping)
        .Operation("SetPriority", &VirtualCamera::SetPriority)
        .AfterRead([](const VirtualCamera& camera) {
            Expect(camera._fieldOfView > 0 && camera._fieldOfView < 180, "a field of view between 0 and 180");
        });
}

void VirtualCamera::SetPriority(int priority) {
    _priority = priority;
    // A new turn is taken even if the priority is unchanged, which brings the camera ahead of its
    // equals.
    _turn = VirtualCameras::Get().NextTurn();
}

void VirtualCamera::OnEnable() {
    // A camera that is enabled again jumps to its targets instead of gliding from an old pose.
    _isFresh = true;
    _turn = VirtualCameras::Get().NextTurn();
    VirtualCameras::Get()._cameras.Add(*this);
}

void VirtualCamera::Compose() {
    // The flag is cleared as it is read. Empty `seconds` tell both stages to go the whole way.
    const auto seconds = std::exchange(_isFresh, false) ? std::nullopt : std::optional(Time::Get().Delta());
    Transform& transform = GetTransform();
    // The shake is left at zero, so none lingers once the noise is disabled.
    CameraState state = {transform.Position(), transform.Rotation(), _fieldOfView};

    Place(state, seconds);
    // Aiming comes after placing, because the direction is measured from the final position.
    Aim(state, seconds);
    if (const auto noise = Owner().Find<CameraNoise>(); noise && noise->IsLive()) {
        noise->Shake(state);
    }

    // Only on a change: under a turned parent, the round trip through the world pose would make a still camera creep.
    if (state.position != transform.Position()) {
        transform.SetPosition(state.position);
    }
    if (state.rotation != transform.Rotation()) {
        transform.SetRotation(state.rotation);
    }
    _state = state;
}

void VirtualCamera::Place(CameraState& state, std::optional<float> seconds) const {
    const auto framing = Owner().Find<CameraFraming>();
    if (_follow && framing && framing->IsLive()) {
        // Framing needs a follow target; without live framing, the fixed offset is used undamped.
        framing->Place(state, _follow->Position(), static_cast<bool>(_lookAt), seconds);
    } else if (_follow) {
        state.position = _follow->Position() + _followOffset;
    }

    const auto& components = Owner().Components();
    // The count is taken beforehand, so a component that a hook adds waits for the next frame.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        auto* extension = dynamic_cast<CameraExtension*>(components[i].get());
        if (!extension || !extension->IsLive() || extension->IsDoomed()) {
            continue;
        }
        try {
            extension->OnBodyPlaced(state);
        } catch (...) {
            // A failing extension does not stop the others or the aiming. What it had already
            // changed in the state remains.
            Log::CurrentException(extension->Label());
        }
    }
}

void VirtualCamera::Aim(CameraState& state, std::optional<float> seconds) const {
    const Vector3 direction = _lookAt ? Normalized(_lookAt->Position() + _lookOffset - state.position) : Vector3();
    // Without a look target the direction is zero and the rotation stays as it was.
    if (direction != Vector3()) {
        state.rotation =
            BlendLevel(state.rotation, LookRotation(direction), seconds ? Damp(_lookDamping, *seconds) : 1);
    }
}

} // namespace fennick::inline engine
