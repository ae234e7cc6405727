/*
 * Holds the per-vertex physics that JellyObject steps: each method alters only the velocity, and
 * the caller moves the position.
 */
#include "sandbox/jelly/JellyVertex.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace fennick::sandbox {

JellyVertex::JellyVertex(int index, const Vector3& initialPosition, const Vector3& currentPosition,
                         const Vector3& /*unused*/)
    : verticeIndex(index), initialVertexPosition(initialPosition), currentVertexPosition(currentPosition) {}

void JellyVertex::UpdateVelocity(float _bounceSpeed) {
    currentVelocity -= GetCurrentDisplacement() * _bounceSpeed * Time::Get().Delta();
}

void JellyVertex::Settle(float _stiffness) {
    // With a stiffness of 5 and a frame of 0.02 seconds, the velocity is multiplied by 0.9.
    currentVelocity *= 1 - _stiffness * Time::Get().Delta();
}

void JellyVertex::ApplyPressureToVertex(const Transform& _transform, const Vector3& _position, float _pressure) {
    const Vector3 away = currentVertexPosition - _transform.ToLocal(_position);
    // The 1 keeps the push finite at distance zero. A pressure of 10 gives 10 there, 5 at distance
    // 1 and 1 at distance 3.
    const float push = _pressure / (1 + SqrLength(away));
    currentVelocity += Normalized(away) * push * Time::Get().Delta();
}

} // namespace fennick::sandbox
