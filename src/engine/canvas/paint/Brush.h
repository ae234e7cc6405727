#pragma once

#include "engine/canvas/text/Font.h"
#include "engine/math/Color.h"
#include "engine/math/Shapes.h"

namespace fennick::inline engine {

/// One colour, or a blend of two between two points.
struct Brush {
    Brush(const Color& color) : from(color), to(color) {}

    Brush(const Color& startColor, const Color& endColor, const Vector2& startPoint, const Vector2& endPoint)
        : from(startColor), to(endColor), start(startPoint), end(endPoint) {}

    Color At(const Vector2& point) const {
        return start == end ? from : Lerp(from, to, glm::dot(point - start, end - start) / SqrLength(end - start));
    }

    bool IsClear() const { return from.a <= 0 && to.a <= 0; }

    Color from;
    Color to;
    Vector2 start;
    Vector2 end;
};

struct RoundedBox {
    Rect area;
    /// At most half the shorter side counts, so a large one makes a pill or a disc.
    float radius = 0;
    /// The width of the edge's fade.
    float blur = 0;
};

/// What is left of a picture by two half-planes through one point.
struct Cut {
    static Cut LeftOf(const Vector2& point) { return {point, {-1, 0}, {-1, 0}}; }

    /// In degrees, clockwise from the top.
    static Cut Wedge(const Vector2& center, float start, float sweep) {
        const auto clockwise = [](float angle) { return Vector2(std::cos(Radians(angle)), -std::sin(Radians(angle))); };
        return {center, clockwise(start), -clockwise(start + sweep), sweep > 180};
    }

    Vector2 point;
    /// Each faces the side that stays.
    Vector2 firstNormal;
    Vector2 secondNormal;
    /// Whether being on that side of one of them is enough.
    bool keepsEither = false;
};

} // namespace fennick::inline engine
