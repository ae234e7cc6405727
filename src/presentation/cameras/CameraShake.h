#pragma once

#include "engine/camera/CameraNoise.h"
#include "engine/scene/Component.h"
#include "events/actions/ActionBase.h"

namespace fennick::presentation {

/// Shakes the virtual camera on its object for a moment whenever something heavy lands: each `Add` raises the shake,
/// up to `_most`, and it fades to nothing over `_fadeSeconds` of real time. Without a `CameraNoise`, it adds one that
/// stands still until shaken.
class CameraShake final : public Component {
public:
    static void Describe(TypeBuilder<CameraShake>& type);

    void Add(float amplitude);

    float Amplitude() const { return _amplitude; }

private:
    void OnCreate() override;
    void OnDisable() override;

    Routine Fade();

    float _fadeSeconds = 0.35f;
    float _most = 2.5f;
    Handle<CameraNoise> _noise;
    float _amplitude = 0;
    /// How fast the shake of the latest `Add` fades, per second.
    float _fadeRate = 0;
    RoutineHandle _fading;
};

/// Shakes every live `CameraShake` by `_amplitude` when fired: a footfall, a blow, a blast.
class ShakeCameraAction final : public events::ActionBase {
public:
    static void Describe(TypeBuilder<ShakeCameraAction>& type);

    void Fire() override;

private:
    float _amplitude = 1;
};

} // namespace fennick::presentation
