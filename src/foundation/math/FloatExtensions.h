#pragma once

#include "foundation/math/InterpolationExtensions.h"

namespace fennick::foundation {

// Without this, the overload below would hide the engine's from the rest of this namespace.
using engine::Approximately;

inline bool Approximately(float x, float other, float delta) {
    return std::abs(x - other) < delta;
}

/// A bell that falls from 0.94 at no distance to next to nothing at `inRadius`.
inline float GaussFalloff(float distance, float inRadius) {
    const float reach = distance == 0 ? 0 : std::abs(distance / inRadius);
    return Clamp01(std::pow(360.0f, -std::pow(reach, 2.5f) - 0.01f));
}

/// 0 at `min` and 1 at `max`, not clamped; 0 when the two are equal.
constexpr float Normalize(float value, float min, float max) {
    return InverseLerpUnclamped(min, max, value);
}

/// Both bounds are outside.
constexpr bool IsContain(float value, float min, float max) {
    return min < value && value < max;
}

} // namespace fennick::foundation
