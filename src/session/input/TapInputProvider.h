#pragma once

#include "session/input/InputProviderBase.h"

namespace fennick::session {

/// A tap gives a short ramp: the value rises by a step each frame for `minumumTapDuration`, then drops to zero.
class TapInputProvider : public InputProviderBase<float> {
public:
    static void Describe(TypeBuilder<TapInputProvider>& type);

    float GetTapDuration() const { return minumumTapDuration; }
    void SetTapDuration(float seconds) { minumumTapDuration = seconds; }
    float GetTapMultiplier() const { return _tapSensetivityMultiplier; }
    void SetTapMultiplier(float multiplier) { _tapSensetivityMultiplier = multiplier; }

protected:
    void OnPonterDown() override { SetPointerDown(true); }
    void UpdateValue() override { OnTap(); }

    /// Starts the ramp again from its beginning.
    virtual void OnTap();

    void StopTap() { _routine.Stop(); }

    float minumumTapDuration = 0.1f;

private:
    void OnUpdate() override;
    Routine TapRamp();

    float _tapSensetivityMultiplier = 1;
    RoutineHandle _routine;
};

} // namespace fennick::session
