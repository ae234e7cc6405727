/*
 * Divides the corners of the screen's safe rectangle by the screen's size and uses the fractions
 * as anchors.
 */
#include "engine/canvas/layout/SafeArea.h"

#include "engine/device/Screen.h"

namespace fennick::inline engine {

void SafeArea::Arrange() {
    const Screen& screen = Screen::Get();
    const Vector2 size = screen.Size();
    GetRect().SetAnchors({screen.SafeArea().min / size, screen.SafeArea().max / size});
}

} // namespace fennick::inline engine
