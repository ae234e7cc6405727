#pragma once

#include "engine/math/Vectors.h"

#include <glm/gtc/quaternion.hpp>

namespace fennick::inline engine {

/// Starts at no rotation. Its constructor takes w first.
using Quaternion = glm::quat;

/// Turns about Z, then X, then Y. A yaw of +90 turns forward to right; a pitch of +90 turns forward to down.
Quaternion FromEuler(const Vector3& degrees);

/// Each angle from 0 up to 360.
Vector3 ToEuler(const Quaternion& rotation);

Quaternion AngleAxis(float degrees, const Vector3& axis);

/// Turns +Z to `forward`, with +Y as near to `up` as it can be. No rotation for a zero `forward`.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Axis::Up);

/// The shortest turn from one direction to another.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);

/// The size of the turn between two rotations, 0 to 180.
float Angle(const Quaternion& a, const Quaternion& b);

/// The short way round; `t` is clamped to 0..1.
Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t);

/// Turns the direction and blends the length; `t` is clamped to 0..1.
Vector3 Slerp(const Vector3& from, const Vector3& to, float t);

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);

/// Scales, then rotates, then moves.
Matrix4 Compose(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

/// How much the matrix stretches the axis that it stretches most.
inline float LargestScale(const Matrix4& matrix) {
    return std::sqrt(std::max({SqrLength(matrix[0]), SqrLength(matrix[1]), SqrLength(matrix[2])}));
}

} // namespace fennick::inline engine
