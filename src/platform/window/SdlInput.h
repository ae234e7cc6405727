#pragma once

#include "engine/input/InputEvent.h"

#include <optional>

union SDL_Event;

namespace fennick::platform {

/// The engine's form of an SDL event, if it has one. The window's size is given in its own points and in pixels.
std::optional<InputEvent> TranslateInput(const SDL_Event& event, Vector2 points, Vector2 pixels);

} // namespace fennick::platform
