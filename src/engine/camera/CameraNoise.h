#pragma once

#include "engine/camera/CameraState.h"
#include "engine/scene/Component.h"

namespace fennick::inline engine {

/// Shakes the shot of the virtual camera on its object, in unscaled time. The object itself stays still.
class CameraNoise final : public Component {
public:
    static void Describe(TypeBuilder<CameraNoise>& type);

    /// Multiplies the reach of every channel; 0 is no shake at all.
    float Amplitude() const { return _amplitude; }
    void SetAmplitude(float amplitude) { _amplitude = amplitude; }

private:
    friend class VirtualCamera;

    void Shake(CameraState& state) const;

    float _amplitude = 1;
    /// Roughly, swings a second.
    float _frequency = 10;
    /// The furthest that each channel goes at amplitude 1: in units, and in degrees.
    Vector3 _offset = {0.2f, 0.2f, 0};
    Vector3 _angles = {0.5f, 0.5f, 0.5f};
};

} // namespace fennick::inline engine
