/*
 * Tells a hold from a tap by timing the press, and raises the input value for as long as the hold
 * lasts.
 */
#include "session/input/HoldInputProvider.h"

#include "engine/core/Time.h"
#include "engine/data/TypeBuilder.h"
#include "session/input/InputConfig.h"

namespace fennick::session {

void HoldInputProvider::Describe(TypeBuilder<HoldInputProvider>& type) {
    type.Namespace("Core.Input.Providers")
        .Base<TapInputProvider>()
        .Field("_holdSensetivityMultiplier", &HoldInputProvider::_holdSensetivityMultiplier);
}

void HoldInputProvider::ClearInput() {
    TapInputProvider::ClearInput();
    _isHeld = false;
}

void HoldInputProvider::OnPonterDown() {
    _isHeld = false;
    SetPointerDown(true);
    // Each press is timed from zero, so short presses do not add up to a hold.
    _pressedTime = 0;
    OnTap();
}

void HoldInputProvider::OnTap() {
    _isHeld = false;
    TapInputProvider::OnTap();
}

void HoldInputProvider::UpdateValue() {
    if (_isHeld) {
        StopTap();
        // Added once per update: a sensitivity of 0.5 and a multiplier of 2 raise the value by 1
        // each time.
        SetValue(Value() + InputConfig::Instance()->Sensetivity() * _holdSensetivityMultiplier);
    }
}

void HoldInputProvider::OnUpdate() {
    if (!IsActive()) {
        return;
    }
    const ButtonState pointer = Input::Get().Pointer();
    if (pointer.wasPressed) {
        OnPonterDown();
    }
    if (pointer.isHeld) {
        _pressedTime += Time::Get().Delta();
        // Leaving here also skips `UpdateValue`, so the value does not grow before the hold
        // begins.
        if (!HasReached(_pressedTime, minumumTapDuration)) {
            return;
        }
        _isHeld = true;
    }
    // A hold whose release came while the session was stopped ends at the next look.
    if (pointer.wasReleased || (_isHeld && !pointer.isHeld)) {
        if (_isHeld) {
            ClearInput();
        } else {
            OnTap();
        }
    }
    // Runs after the release check, which has cleared `_isHeld` by then, so the update that ends a
    // hold adds nothing.
    UpdateValue();
}

} // namespace fennick::session
