/*
 * Drives the amplitude of a camera's noise: `Add` raises it and a single `Fade` routine lowers it
 * frame by frame. Both work on `_amplitude` and copy it to the noise after each change.
 */
#include "presentation/cameras/CameraShake.h"

#include "engine/core/Time.h"
#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace fennick::presentation {

void CameraShake::Describe(TypeBuilder<CameraShake>& type) {
    type.Field("_fadeSeconds", &CameraShake::_fadeSeconds)
        .Field("_most", &CameraShake::_most)
        .Operation("Add", &CameraShake::Add);
}

void CameraShake::OnCreate() {
    _noise = Owner().Find<CameraNoise>();
    if (!_noise) {
        _noise = Owner().Add<CameraNoise>([](CameraNoise& noise) { noise.SetAmplitude(0); });
    }
}

void CameraShake::OnDisable() {
    // A shake cut short by deactivation would otherwise stay at its last strength for good.
    _fading.Stop();
    _amplitude = 0;
    _noise->SetAmplitude(0);
}

void CameraShake::Add(float amplitude) {
    if (amplitude <= 0 || !IsLive()) {
        return;
    }
    _amplitude = std::min(_most, _amplitude + amplitude);
    // Taken from the total, so all that has built up is gone `_fadeSeconds` after the latest
    // `Add`: 0.7 over 0.35 seconds fades at 2 a second. The floor of 0.01 keeps a zero setting
    // from dividing by zero.
    _fadeRate = _amplitude / std::max(_fadeSeconds, 0.01f);
    _noise->SetAmplitude(_amplitude);
    // A running fade reads the amplitude and rate afresh each frame and so takes up the new
    // values; a second one would fade twice as fast.
    if (!_fading.IsRunning()) {
        _fading = StartRoutine(Fade());
    }
}

Routine CameraShake::Fade() {
    while (_amplitude > 0) {
        co_await NextFrame();
        _amplitude = std::max(0.0f, _amplitude - _fadeRate * Time::Get().UnscaledDelta());
        _noise->SetAmplitude(_amplitude);
    }
}

void ShakeCameraAction::Describe(TypeBuilder<ShakeCameraAction>& type) {
    type.Namespace(events::ActionsNamespace)
        .Base<events::ActionBase>()
        .Field("_amplitude", &ShakeCameraAction::_amplitude);
}

void ShakeCameraAction::Fire() {
    for (const Handle<CameraShake>& shake : World::Get().FindAll<CameraShake>()) {
        shake->Add(_amplitude);
    }
}

} // namespace fennick::presentation
