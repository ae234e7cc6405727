#pragma once

#include "engine/input/Key.h"
#include "engine/math/Vectors.h"

#include <span>
#include <string>

namespace fennick::playtest {

/// A scripted click of the mouse.
struct Tap {
    /// Reads "SECONDS:X,Y". Throws an `ArgumentError` that says what is expected.
    static Tap Parse(const std::string& text);

    double seconds = 0;
    /// In pixels, with y up.
    Vector2 point;
};

/// Posts the taps that fall from `from` up to, but not at, `to`.
void PostTaps(std::span<const Tap> taps, double from, double to);

/// A scripted press of a key, or typed text.
struct Keystroke {
    /// Reads "SECONDS:KEY", the key by its name ("Return", "Backquote", "A"), or with `isText` "SECONDS:TEXT".
    /// Throws an `ArgumentError` that says what is expected.
    static Keystroke Parse(const std::string& text, bool isText);

    double seconds = 0;
    Key key = Key::None;
    /// Typed instead, where there is no key.
    std::string text;
};

/// Posts the keystrokes that fall from `from` up to, but not at, `to`.
void PostKeystrokes(std::span<const Keystroke> keystrokes, double from, double to);

} // namespace fennick::playtest
