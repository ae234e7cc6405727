/*
 * Turns the lean of an on-screen stick into a direction, with `FollowDrag` deciding when a press
 * starts and ends.
 */
#include "session/input/JoystickInputProvider.h"

#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"
#include "session/input/InputConfig.h"

namespace fennick::session {

void JoystickInputProvider::Describe(TypeBuilder<JoystickInputProvider>& type) {
    // It stands beside the stick that it reads, which has no namespace.
    type.Field("_joystick", &JoystickInputProvider::_joystick)
        .Field("_directions", &JoystickInputProvider::_directions);
}

void JoystickInputProvider::OnUpdate() {
    FollowDrag();
}

void JoystickInputProvider::UpdateValue() {
    // The axes are weighted before normalising: at gain 1, a lean of (0.6, 0.8) with directions
    // (1, 0) becomes (0.6, 0), then (1, 0).
    const Vector2 lean(_joystick->Horizontal() * _directions.x, _joystick->Vertical() * _directions.y);
    SetValue(Normalized(lean * InputConfig::Instance()->Sensetivity()));
}

} // namespace fennick::session
