/*
 * Plays a curve of amplitudes into a camera's noise, started and stopped by events or named
 * operations. `_shakeRoutine` tells whether a shake is under way, and at most one runs at a time.
 * Whichever way a shake ends here, by its curve, a stop or a restart, the noise is set back to 0.
 */
#include "presentation/cameras/PlayerDeathCameraShake.h"

#include "engine/core/Time.h"
#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "events/channel/EventKeys.h"
#include "events/channel/EventManager.h"

namespace fennick::presentation {

void PlayerDeathCameraShake::Describe(TypeBuilder<PlayerDeathCameraShake>& type) {
    type.Namespace("Corvane.Misc.VirtualCameras")
        .Requires<VirtualCamera>()
        .Field("_amplitudeByRealTime", &PlayerDeathCameraShake::_amplitudeByRealTime)
        .Operation("StartShake", &PlayerDeathCameraShake::StartShake)
        .Operation("StopShake", &PlayerDeathCameraShake::StopShake);
}

void PlayerDeathCameraShake::OnCreate() {
    _camera = Owner().Find<VirtualCamera>();
    _noise = Owner().Find<CameraNoise>();
    if (!_noise) {
        // Still until shaken.
        _noise = Owner().Add<CameraNoise>([](CameraNoise& noise) { noise.SetAmplitude(0); });
    }
    using events::EventManager;
    EventManager::Add(events::GameStatesEM::EndGame, {this, &PlayerDeathCameraShake::StopShake}).AddTo(_eventDisposal);
    EventManager::Add(events::CameraEM::StopShake, {this, &PlayerDeathCameraShake::StopShake}).AddTo(_eventDisposal);
    EventManager::Add(events::CameraEM::StartShake, {this, &PlayerDeathCameraShake::StartShake}).AddTo(_eventDisposal);
}

void PlayerDeathCameraShake::StartShake() {
    // `Shake` reads the last key, which an empty curve does not have.
    if (_amplitudeByRealTime.Keys().empty()) {
        return;
    }
    // Two routines would write different amplitudes to the same noise, so the old one goes first.
    if (_shakeRoutine.IsRunning()) {
        _noise->SetAmplitude(0);
        _shakeRoutine.Stop();
    }
    _shakeRoutine = StartRoutine(Shake());
}

void PlayerDeathCameraShake::StopShake() {
    if (_shakeRoutine.IsRunning()) {
        _shakeRoutine.Stop();
        _shakeRoutine = {};
        // Stopping the routine skips its own last line, which would have stilled the noise.
        _noise->SetAmplitude(0);
    }
}

Routine PlayerDeathCameraShake::Shake() {
    // The last key's time is the length: keys at 0 and 1.5 shake for 1.5 seconds, in slow motion
    // too, as the steps are unscaled.
    const float maxTime = _amplitudeByRealTime.Keys().back().time;
    for (float time = 0; time < maxTime; time += Time::Get().UnscaledDelta()) {
        co_await NextFrame();
        _noise->SetAmplitude(_amplitudeByRealTime.Evaluate(time));
    }
    _noise->SetAmplitude(0);
}

} // namespace fennick::presentation
