#pragma once

#include "engine/camera/VirtualCamera.h"
#include "events/channel/EventDisposal.h"
#include "sandbox/player/SinglePlayer.h"

namespace fennick::sandbox {

/// Has the virtual camera on its object follow the player that `GenerateEnumEM::SetPlayer` announces. Without a
/// player, the camera keeps what it follows.
class VirtualCameraPlayerTargetSetter final : public Component {
public:
    static void Describe(TypeBuilder<VirtualCameraPlayerTargetSetter>& type);

    void SetPlayer(const Handle<SinglePlayer>& player);

private:
    void OnCreate() override;
    void OnDestroy() override { _disposal.Dispose(); }

    Handle<VirtualCamera> _camera;
    events::EventDisposal _disposal;
};

} // namespace fennick::sandbox
