#pragma once

#include "engine/math/Vectors.h"

namespace fennick::inline engine {

/// An upright rectangle, from its lower left corner to its upper right.
struct Rect {
    Vector2 min;
    Vector2 max;

    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) * 0.5f; }

    /// The upper and right edges are outside, so neighbours never share a point.
    bool Contains(const Vector2& point) const {
        return point.x >= min.x && point.y >= min.y && point.x < max.x && point.y < max.y;
    }

    bool operator==(const Rect&) const = default;
};

/// A box along the axes. The default holds nothing, not even the origin, and is there to be grown.
struct Bounds {
    Vector3 min = Vector3(Infinity);
    Vector3 max = Vector3(-Infinity);

    static Bounds Around(const Vector3& center, const Vector3& size) {
        return {center - size * 0.5f, center + size * 0.5f};
    }

    bool IsEmpty() const { return min.x > max.x; }
    Vector3 Size() const { return IsEmpty() ? Vector3() : max - min; }
    Vector3 Center() const { return IsEmpty() ? Vector3() : (min + max) * 0.5f; }
    bool Contains(const Vector3& point) const { return glm::min(glm::max(point, min), max) == point; }

    void Include(const Vector3& point) { Include(Bounds{point, point}); }

    void Include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    /// The box around this one once `matrix` has moved it.
    Bounds Transformed(const Matrix4& matrix) const {
        const glm::mat3 reach(glm::abs(matrix[0]), glm::abs(matrix[1]), glm::abs(matrix[2]));
        return IsEmpty() ? *this : Around(matrix * Vector4(Center(), 1), reach * Size());
    }
};

struct Ray {
    Vector3 origin;
    /// Of length 1.
    Vector3 direction = Axis::Forward;

    Vector3 At(float distance) const { return origin + direction * distance; }
};

} // namespace fennick::inline engine
