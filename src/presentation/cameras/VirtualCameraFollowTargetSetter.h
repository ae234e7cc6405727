#pragma once

#include "engine/camera/VirtualCamera.h"
#include "events/channel/EventDisposal.h"

namespace fennick::presentation {

/// Event keys for virtual cameras.
enum class VirtualCameraEvents { SetCameraFollowTarget };

/// Sets what the virtual camera on its object follows, on request or by `VirtualCameraEvents::SetCameraFollowTarget`
/// with a transform, and can go back to its main target.
class VirtualCameraFollowTargetSetter final : public Component {
public:
    static void Describe(TypeBuilder<VirtualCameraFollowTargetSetter>& type);

    void SetTarget(const Handle<Transform>& newTarget);

    /// The main target is the one that `ResetTarget` goes back to.
    void SetTarget(const Handle<Transform>& newTarget, bool isMainFollow);
    void ResetTarget();

    /// Gives `camera` this camera's target.
    void CopyTarget(VirtualCamera& camera) const;

private:
    void OnCreate() override;
    void OnDestroy() override { _disposal.Dispose(); }

    Handle<VirtualCamera> _camera;
    events::EventDisposal _disposal;
    Handle<Transform> _mainFollow;
};

} // namespace fennick::presentation
