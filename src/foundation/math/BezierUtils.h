#pragma once

#include "engine/math/Scalars.h"

namespace fennick::foundation {

// One coordinate of a point on a Bezier curve. `t` is clamped to 0..1.

constexpr float GetPointQuadratic(float t, float p0, float p1, float p2) {
    return Lerp(Lerp(p0, p1, t), Lerp(p1, p2, t), t);
}

constexpr float GetPointCubic(float t, float p0, float p1, float p2, float p3) {
    return Lerp(GetPointQuadratic(t, p0, p1, p2), GetPointQuadratic(t, p1, p2, p3), t);
}

} // namespace fennick::foundation
