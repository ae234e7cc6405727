#pragma once

#include "engine/scene/SceneObject.h"

#include <span>

namespace fennick::foundation {

/// A face or the middle of a unit cube.
enum class CubePivotPoint { MIDDLE, LEFT, RIGHT, UP, DOWN, FORWARD, BACK };

/// Cubes that grow from a chosen point when scaled.
struct CubeAddit {
    /// From the cube's middle to that face.
    static Vector3 CreatePivot(CubePivotPoint pivot);

    /// The sum: three faces make a corner.
    static Vector3 CreateMultiPivotsByList(std::span<const CubePivotPoint> pivots);
    static Vector3 CreateMultiPivotsByList(std::initializer_list<CubePivotPoint> pivots) {
        return CreateMultiPivotsByList(std::span(pivots));
    }

    /// A unit cube "Cube", seen and solid, at the world's origin, under a new "CubeHolder" at `pivotPos`. Scaling the
    /// holder stretches the cube away from that point.
    static SceneObject& CreateCubeWithPivotPos(const Vector3& pivotPos);
};

} // namespace fennick::foundation
