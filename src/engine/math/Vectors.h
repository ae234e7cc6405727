#pragma once

#include "engine/math/Scalars.h"

#include <glm/glm.hpp>

namespace fennick::inline engine {

// Y is up, Z forward and X right. Screen points are pixels with y up. Angles are in degrees.
// Vectors start at zero and matrices at identity.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Matrix4 = glm::mat4;

template <glm::length_t Size>
using VectorOf = glm::vec<Size, float>;

/// The directions of the world.
struct Axis {
    static constexpr Vector3 Right = {1, 0, 0};
    static constexpr Vector3 Up = {0, 1, 0};
    static constexpr Vector3 Forward = {0, 0, 1};
};

template <glm::length_t Size>
float SqrLength(const VectorOf<Size>& vector) {
    return glm::dot(vector, vector);
}

/// Zero for a vector too short to have a direction, where `glm::normalize` gives NaN.
template <glm::length_t Size>
VectorOf<Size> Normalized(const VectorOf<Size>& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : VectorOf<Size>();
}

template <glm::length_t Size>
VectorOf<Size> Lerp(const VectorOf<Size>& from, const VectorOf<Size>& to, float t) {
    return t >= 1 ? to : from + (to - from) * Clamp01(t);
}

template <glm::length_t Size>
VectorOf<Size> ClampLength(const VectorOf<Size>& vector, float maxLength) {
    const float length = glm::length(vector);
    return length > maxLength && length > 0 ? vector * (maxLength / length) : vector;
}

template <glm::length_t Size>
VectorOf<Size> MoveTowards(const VectorOf<Size>& from, const VectorOf<Size>& to, float maxStep) {
    return glm::distance(from, to) <= maxStep ? to : from + ClampLength(to - from, maxStep);
}

/// The unsigned angle between two directions, 0 to 180; 0 when either is zero.
inline float Angle(const Vector3& a, const Vector3& b) {
    const float sine = glm::length(glm::cross(a, b));
    const float cosine = glm::dot(a, b);
    return sine == 0 && cosine == 0 ? 0 : Degrees(std::atan2(sine, cosine));
}

/// The angle from `a` to `b`, negative when the turn about `axis` goes the other way.
inline float SignedAngle(const Vector3& a, const Vector3& b, const Vector3& axis) {
    return glm::dot(glm::cross(a, b), axis) < 0 ? -Angle(a, b) : Angle(a, b);
}

/// The part of `vector` that lies along `direction`.
inline Vector3 Project(const Vector3& vector, const Vector3& direction) {
    const Vector3 unit = Normalized(direction);
    return unit * glm::dot(vector, unit);
}

} // namespace fennick::inline engine
