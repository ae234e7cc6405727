#pragma once

#include "engine/math/Vectors.h"

namespace fennick::inline engine {
class Transform;
} // namespace fennick::inline engine

namespace fennick::sandbox {

/// One vertex of a jelly: a mass on a spring tied to where the vertex rests, in the object's own space.
class JellyVertex {
public:
    /// The last position is not used.
    JellyVertex(int index, const Vector3& initialPosition, const Vector3& currentPosition, const Vector3& unused);

    Vector3 GetCurrentDisplacement() const { return currentVertexPosition - initialVertexPosition; }

    /// Pulls the vertex back towards rest, over one frame.
    void UpdateVelocity(float _bounceSpeed);

    /// Damps the velocity by that share a second, over one frame.
    void Settle(float _stiffness);

    /// Pushes the vertex away from a world point, the harder the nearer it is, over one frame.
    void ApplyPressureToVertex(const Transform& _transform, const Vector3& _position, float _pressure);

    int verticeIndex = 0;
    Vector3 initialVertexPosition;
    Vector3 currentVertexPosition;
    Vector3 currentVelocity;
};

} // namespace fennick::sandbox
