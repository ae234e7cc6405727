#pragma once

#include "engine/math/Vectors.h"

#include <cstdint>
#include <variant>
#include <vector>

namespace fennick::inline engine {

struct BoxShape {
    Vector3 halfSize;
};

struct SphereShape {
    float radius;
};

enum class CapsuleAxis { X, Y, Z };

struct CapsuleShape {
    float radius;
    /// From the centre to that of either end's half sphere.
    float halfLength;
    CapsuleAxis axis;
};

struct MeshShape {
    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> indices;
    /// Whether it stands for the hull around the vertices, and not for the triangles.
    bool isConvex = false;
};

/// A collider's geometry at its size in the world, around its centre and along its object's axes.
using ColliderShape = std::variant<BoxShape, SphereShape, CapsuleShape, MeshShape>;

} // namespace fennick::inline engine
