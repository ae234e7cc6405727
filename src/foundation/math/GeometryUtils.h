#pragma once

#include "engine/math/Vectors.h"

namespace fennick::foundation {

/// The point that far from `a` towards `b`; `a` when the two are the same.
template <glm::length_t Size>
VectorOf<Size> FindPointInLineAtDistance(const VectorOf<Size>& a, const VectorOf<Size>& b, float newDistance) {
    return a + Normalized(b - a) * newDistance;
}

/// `percentValue` is 1 at `b`, not 100, and is not clamped.
template <glm::length_t Size>
VectorOf<Size> FindPointInLineAtPercent(const VectorOf<Size>& a, const VectorOf<Size>& b, float percentValue) {
    return a + (b - a) * percentValue;
}

/// Twice the triangle's area: positive when its corners run anticlockwise, negative when clockwise.
inline float Sing(const Vector2& p1, const Vector2& p2, const Vector2& p3) {
    return (p1.x - p3.x) * (p2.y - p3.y) - (p2.x - p3.x) * (p1.y - p3.y);
}

/// The edges are inside, and the corners may run either way.
inline bool IsPointInTriangle(const Vector2& pt, const Vector2& a, const Vector2& b, const Vector2& c) {
    const auto [least, most] = std::minmax({Sing(pt, a, b), Sing(pt, b, c), Sing(pt, c, a)});
    return least >= 0 || most <= 0;
}

} // namespace fennick::foundation
