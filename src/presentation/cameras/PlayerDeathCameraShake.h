#pragma once

#include "engine/camera/CameraNoise.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/math/Curve.h"
#include "events/channel/EventDisposal.h"

namespace fennick::presentation {

/// Shakes the virtual camera on its object along a curve of real time, on `CameraEM::StartShake`, until the curve
/// ends, `CameraEM::StopShake` or `GameStatesEM::EndGame`. Without a `CameraNoise`, it adds one that stands still.
class PlayerDeathCameraShake final : public Component {
public:
    static void Describe(TypeBuilder<PlayerDeathCameraShake>& type);

    /// From the curve's start, in place of a shake under way. Nothing with an empty curve.
    void StartShake();
    void StopShake();

    bool IsShaking() const { return _shakeRoutine.IsRunning(); }

private:
    void OnCreate() override;
    void OnDestroy() override { _eventDisposal.Dispose(); }

    Routine Shake();

    Curve _amplitudeByRealTime;
    Handle<VirtualCamera> _camera;
    Handle<CameraNoise> _noise;
    RoutineHandle _shakeRoutine;
    events::EventDisposal _eventDisposal;
};

} // namespace fennick::presentation
