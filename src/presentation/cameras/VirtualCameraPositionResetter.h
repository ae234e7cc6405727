#pragma once

#include "engine/camera/CameraFraming.h"
#include "engine/camera/VirtualCamera.h"

namespace fennick::presentation {

/// Puts a framed virtual camera back where it stood on its first frame, at once.
class VirtualCameraPositionResetter final : public Component {
public:
    static void Describe(TypeBuilder<VirtualCameraPositionResetter>& type);

    /// Turns it back, and moves its framing back over the ground without damping.
    void ResetPosition();

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    Vector3 _startPos{0};
    Handle<VirtualCamera> _camera;
    Handle<CameraFraming> _framingStage;
    Quaternion _startRotation{1, 0, 0, 0};
};

} // namespace fennick::presentation
