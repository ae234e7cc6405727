#pragma once

#include "engine/camera/CameraDirector.h"
#include "engine/core/Static.h"

namespace fennick::presentation {

/// Changes the camera director's default blend for a while, as a cut scene does, and brings back its time.
class VirtualCameraBlendModeSwitch final : public Component {
public:
    static void Describe(TypeBuilder<VirtualCameraBlendModeSwitch>& type);

    /// Empty once it is destroyed.
    static Handle<VirtualCameraBlendModeSwitch> Instance() { return *_instance; }

    void SwitchBlendMode(BlendStyle style, float blendSpeed);
    void SwitchBlendMode(BlendStyle style);

    /// Brings back the time that the director had at the start. The style stays as it was last set.
    void Reset();

private:
    void OnCreate() override;
    void OnDestroy() override;

    Handle<CameraDirector> _cameraDirector;
    float _defaultBlendTime = 0;

    static inline Static<Handle<VirtualCameraBlendModeSwitch>> _instance;
};

} // namespace fennick::presentation
