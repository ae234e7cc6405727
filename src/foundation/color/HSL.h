#pragma once

#include "engine/math/Color.h"

namespace fennick::foundation {

/// A colour as hue, saturation and lightness, each 0 to 1. The hue is a share of the full turn.
struct HSL {
    /// Alpha is dropped. A grey has hue 0.
    static HSL FromColor(const Color& color);
    Color ToColor() const;

    float H = 0;
    float S = 0;
    float L = 0;
};

} // namespace fennick::foundation
