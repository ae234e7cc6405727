#pragma once

#include "session/input/TapInputProvider.h"

namespace fennick::session {

/// A short press is a tap. One held past `minumumTapDuration` makes the value grow by a fixed amount each frame
/// until it is let go, when the value drops to zero.
class HoldInputProvider final : public TapInputProvider {
public:
    static void Describe(TypeBuilder<HoldInputProvider>& type);

    float GetHoldMultiplier() const { return _holdSensetivityMultiplier; }
    void SetHoldMultiplier(float multiplier) { _holdSensetivityMultiplier = multiplier; }

    void ClearInput() override;

private:
    void OnPonterDown() override;
    void UpdateValue() override;
    void OnTap() override;
    void OnUpdate() override;

    float _holdSensetivityMultiplier = 1;
    bool _isHeld = false;
    float _pressedTime = 0;
};

} // namespace fennick::session
