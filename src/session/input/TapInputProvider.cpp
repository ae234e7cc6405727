/*
 * Starts a timed ramp on each press during a game; the ramp then runs as a routine of its own,
 * outside `OnUpdate`.
 */
#include "session/input/TapInputProvider.h"

#include "engine/core/Time.h"
#include "engine/data/TypeBuilder.h"
#include "session/input/InputConfig.h"

namespace fennick::session {

void TapInputProvider::Describe(TypeBuilder<TapInputProvider>& type) {
    type.Namespace("Core.Input.Providers")
        .Field("minumumTapDuration", &TapInputProvider::minumumTapDuration)
        .Field("_tapSensetivityMultiplier", &TapInputProvider::_tapSensetivityMultiplier);
}

void TapInputProvider::OnTap() {
    // Two ramps at once would both add steps, and the first to end would clear the value under the
    // other.
    _routine.Stop();
    _routine = StartRoutine(TapRamp());
}

void TapInputProvider::OnUpdate() {
    if (!IsActive()) {
        return;
    }
    if (Input::Get().Pointer().wasPressed) {
        OnPonterDown();
        UpdateValue();
    }
}

// The gain is read once, so a change applies from the next tap. At 0.03 seconds a frame, a
// duration of 0.1 takes four steps.
Routine TapInputProvider::TapRamp() {
    const float step = InputConfig::Instance()->Sensetivity() * _tapSensetivityMultiplier;
    double elapsed = 0;
    while (!HasReached(elapsed, minumumTapDuration)) {
        SetValue(Value() + step);
        elapsed += Time::Get().Delta();
        co_await NextFrame();
    }
    ClearInput();
}

} // namespace fennick::session
