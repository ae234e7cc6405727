#pragma once

#include "engine/math/Shapes.h"

#include <array>

namespace fennick::inline engine {

/// The part of the world that a projection shows.
class Frustum {
public:
    Frustum() = default;

    explicit Frustum(const Matrix4& worldToClip) {
        const Matrix4 rows = glm::transpose(worldToClip);
        for (int axis = 0; axis < 3; ++axis) {
            _planes[axis] = rows[3] + rows[axis];
            _planes[axis + 3] = rows[3] - rows[axis];
        }
    }

    /// Never false of a box that is inside; it may be true of one just past a corner.
    bool Touches(const Bounds& box) const {
        const Vector4 center(box.Center(), 1);
        const Vector3 half = box.Size() * 0.5f;
        return !box.IsEmpty() && std::ranges::all_of(_planes, [&](const Vector4& plane) {
            return glm::dot(plane, center) + glm::dot(glm::abs(Vector3(plane)), half) >= 0;
        });
    }

private:
    std::array<Vector4, 6> _planes;
};

} // namespace fennick::inline engine
