#pragma once

#include "engine/input/Key.h"
#include "engine/math/Vectors.h"

#include <cstdint>
#include <string>
#include <variant>

namespace fennick::inline engine {

// Positions are screen points: pixels with y up.

/// A key that goes down while it is already down is the keyboard repeating it.
struct KeyEvent {
    Key key = Key::None;
    bool isDown = false;
};

struct TextEvent {
    /// UTF-8.
    std::string text;
};

struct MouseMoveEvent {
    Vector2 position;
};

/// The mouse's main button.
struct MouseButtonEvent {
    Vector2 position;
    bool isDown = false;
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// A finger on the screen: both what the platform reports and what the game reads.
struct Touch {
    bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }

    std::int64_t finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
};

/// The application will not hear of releases from here on, so everything is let go.
struct FocusLostEvent {};

using InputEvent = std::variant<KeyEvent, TextEvent, MouseMoveEvent, MouseButtonEvent, Touch, FocusLostEvent>;

} // namespace fennick::inline engine
