#pragma once

#include "engine/canvas/controls/Joystick.h"
#include "session/input/InputProviderBase.h"

namespace fennick::session {

/// While the pointer is down, the value is the direction in which the on-screen stick leans, of length 1.
class JoystickInputProvider final : public InputProviderBase<Vector2> {
public:
    static void Describe(TypeBuilder<JoystickInputProvider>& type);

private:
    void OnPonterDown() override { SetPointerDown(true); }
    void UpdateValue() override;
    void OnUpdate() override;

    Handle<Joystick> _joystick;
    /// 0 switches an axis off, and -1 turns it round.
    Vector2 _directions = {1, 1};
};

} // namespace fennick::session
