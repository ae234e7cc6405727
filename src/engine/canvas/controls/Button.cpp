/*
 * Raises `Clicked` for a tap or a direct call of `Click`, provided the button is usable at that
 * moment.
 */
#include "engine/canvas/controls/Button.h"

#include "engine/data/TypeBuilder.h"

namespace fennick::inline engine {

void Button::Describe(TypeBuilder<Button>& type) {
    type.Base<Control>().Field("Clicked", &Button::Clicked).Operation("Click", &Button::Click);
}

void Button::Click() {
    if (IsUsable()) {
        Clicked.Invoke();
    }
}

} // namespace fennick::inline engine
