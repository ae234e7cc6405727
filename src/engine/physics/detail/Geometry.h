#pragma once

#include "engine/physics/detail/Shapes.h"

#include <optional>

// Exact tests between two shapes, outside the solver.

namespace fennick::inline engine::detail {

/// A point of a shape's surface, and how far something is from it or had come when it met it.
struct SurfaceHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

/// The stretch of a ray that lies in a box.
struct Stretch {
    float enter;
    float leave;
    /// That of the face it enters by; -1 when it starts inside.
    int axis;
};

std::optional<Stretch> Crossing(const Ray& ray, const Bounds& box, float reach);

std::optional<SurfaceHit> Trace(const Ray& ray, float reach, const PlacedShape& target);

/// Moves `shape`, unrotated, along the ray.
std::optional<SurfaceHit> Sweep(const btConvexShape& shape, const Ray& ray, float reach, const PlacedShape& target);

/// Two triangle meshes never overlap.
bool Overlap(const PlacedShape& a, const PlacedShape& b);

/// The point itself when it lies inside.
Vector3 ClosestPoint(const PlacedShape& target, const Vector3& point);

} // namespace fennick::inline engine::detail
