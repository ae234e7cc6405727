/*
 * Finds the camera on its own object at creation, then points it at the player that each
 * `SetPlayer` event brings.
 */
#include "sandbox/player/VirtualCameraPlayerTargetSetter.h"

#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "events/channel/EventManager.h"

namespace fennick::sandbox {

void VirtualCameraPlayerTargetSetter::Describe(TypeBuilder<VirtualCameraPlayerTargetSetter>& type) {
    type.Namespace("Corvane.Misc.VirtualCameras");
}

void VirtualCameraPlayerTargetSetter::OnCreate() {
    _camera = Owner().Find<VirtualCamera>();
    events::EventManager::Add<Handle<SinglePlayer>>(events::GenerateEnumEM::SetPlayer,
                                                    {this, &VirtualCameraPlayerTargetSetter::SetPlayer})
        .AddTo(_disposal);
}

void VirtualCameraPlayerTargetSetter::SetPlayer(const Handle<SinglePlayer>& player) {
    // `SinglePlayer::Instance()` may be empty when it is announced, so the handle is tested before
    // `GetTransform()` is called through it.
    if (player && _camera) {
        _camera->SetFollowTarget(player->GetTransform());
    }
}

} // namespace fennick::sandbox
