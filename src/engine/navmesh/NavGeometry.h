#pragma once

#include "engine/math/Shapes.h"

#include <vector>

namespace fennick::inline engine {

class Collider;

/// What a navigation mesh is baked from, in world space.
struct NavGeometry {
    /// An upright solid. The baker sees only faces, so it would take the floor inside one for a room.
    struct Solid {
        std::vector<Vector3> outline;
        float bottom;
        float top;
    };

    void Add(const Collider& collider);

    std::vector<Vector3> vertices;
    std::vector<int> indices;
    std::vector<Solid> solids;
    /// Around the vertices.
    Bounds bounds;
};

} // namespace fennick::inline engine
