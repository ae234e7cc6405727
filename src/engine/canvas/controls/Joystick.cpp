/*
 * Turns the dragged point into a lean of length 1 at most and moves the knob to match. Letting go
 * or disabling the stick resets both.
 */
#include "engine/canvas/controls/Joystick.h"

#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"

namespace fennick::inline engine {

void Joystick::Describe(TypeBuilder<Joystick>& type) {
    type.Base<CanvasPart>()
        .Field("pad", &Joystick::_pad)
        .Field("knob", &Joystick::_knob)
        .Field("deadZone", &Joystick::_deadZone);
}

void Joystick::OnDrag(const PointerEvent& event) {
    const Rect pad = Pad().Area();
    if (const auto point = Pad().FromScreen(event.position); point && Overlaps(pad, pad)) {
        // Half the pad's size is one unit: on a pad 200 wide, a point 50 right of the centre leans
        // 0.5.
        Lean(ClampLength((*point - pad.Center()) / (pad.Size() / 2.0f), 1));
    }
}

void Joystick::Lean(const Vector2& lean) {
    _lean = lean;
    if (_knob) {
        _knob->SetPosition(lean * Pad().Size() / 2.0f);
    }
}

} // namespace fennick::inline engine
