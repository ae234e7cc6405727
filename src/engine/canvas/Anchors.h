#pragma once

#include "engine/data/Codec.h"
#include "engine/math/Shapes.h"

namespace fennick::inline engine {

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// Its place in a rectangle, from (0, 0) at the lower left to (1, 1).
constexpr Vector2 ToFraction(Alignment alignment) {
    const int row = static_cast<int>(alignment) / 3;
    const int column = static_cast<int>(alignment) % 3;
    return {0.5f * static_cast<float>(column), 1 - 0.5f * static_cast<float>(row)};
}

inline Vector2 PointIn(const Rect& area, const Vector2& fraction) {
    return area.min + area.Size() * fraction;
}

inline Rect Grown(const Rect& area, const Vector2& by) {
    return {area.min - by, area.max + by};
}

/// Inside out when the two do not meet.
inline Rect Intersection(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

inline bool Overlaps(const Rect& a, const Rect& b) {
    const Vector2 size = Intersection(a, b).Size();
    return size.x > 0 && size.y > 0;
}

/// The corners that a rectangle hangs from, as fractions of its parent. Where they differ, it stretches.
struct Anchors {
    Vector2 min = {0, 0};
    Vector2 max = {1, 1};
};

/// An `Alignment`; "Fill", "TopEdge", "BottomEdge", "LeftEdge" or "RightEdge"; `[x, y]`; or `[x0, y0, x1, y1]`.
template <>
struct Codec<Anchors> {
    static void Read(Anchors& anchors, const DataReader& data);
    static void Write(const Anchors& anchors, const DataWriter& data);
};

} // namespace fennick::inline engine
