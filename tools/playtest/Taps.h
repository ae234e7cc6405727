#pragma once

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

} // namespace fennick::playtest
