#pragma once

#include "engine/camera/Camera.h"
#include "session/input/InputProviderBase.h"

namespace fennick::session {

/// While the pointer is down, the value is how fast it moves up or down the screen, as the camera sees it.
class SwipeInputProvider final : public InputProviderBase<float> {
public:
    static void Describe(TypeBuilder<SwipeInputProvider>& type);

private:
    /// How far along the rays the movement is measured.
    static constexpr float RayDistance = 5;

    void OnPonterDown() override;
    void UpdateValue() override;
    void OnUpdate() override;

    Handle<Camera> _camera;
    float _maxValue = 30;
    Ray _startRay;
};

} // namespace fennick::session
