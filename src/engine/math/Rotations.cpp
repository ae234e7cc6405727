/*
 * Builds, compares and blends rotations, with angles in degrees outside and radians inside. Most
 * of it rests on two steps: normalizing to zero whatever has no direction, which marks the special
 * cases, and turning about an axis by an angle.
 */
#include "engine/math/Rotations.h"

namespace fennick::inline engine {
namespace {

float WrapDegrees(float radians) {
    const float degrees = Repeat(Degrees(radians), 360);
    // A tiny negative angle wraps to just under 360, or to 360 itself by rounding, and should read
    // as 0.
    return degrees > 360 - 1e-4f ? 0 : degrees;
}

} // namespace

Quaternion FromEuler(const Vector3& degrees) {
    return glm::angleAxis(Radians(degrees.y), Axis::Up) * glm::angleAxis(Radians(degrees.x), Axis::Right) *
           glm::angleAxis(Radians(degrees.z), Axis::Forward);
}

Vector3 ToEuler(const Quaternion& rotation) {
    const glm::mat3 basis = glm::mat3_cast(glm::normalize(rotation));
    const Vector3& forward = basis[2];
    const float level = std::hypot(forward.x, forward.z);
    // Since level is never negative, pitch stays within 90 degrees of level. A pitch of 100 comes
    // back as 80, with yaw and roll each turned by 180.
    const float pitch = WrapDegrees(std::atan2(-forward.y, level));
    if (level < 1e-4f) {
        // Looking straight up or down, yaw and roll are the same turn: call all of it yaw.
        return {pitch, WrapDegrees(std::atan2(-basis[0].z, basis[0].x)), 0};
    }
    return {pitch, WrapDegrees(std::atan2(forward.x, forward.z)), WrapDegrees(std::atan2(basis[0].y, basis[1].y))};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 unit = Normalized(axis);
    return unit == Vector3() ? Quaternion() : glm::angleAxis(Radians(degrees), unit);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 z = Normalized(forward);
    const Vector3 x = Normalized(glm::cross(Normalized(up), z));
    // Either forward is zero or it runs along up, so up cannot settle the roll.
    if (x == Vector3()) {
        return FromToRotation(Axis::Forward, z);
    }
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = Normalized(from);
    const Vector3 b = Normalized(to);
    Vector3 axis = Normalized(glm::cross(a, b));
    // Equal directions come here too, but their angle is then about 0 and the axis hardly matters.
    if (axis == Vector3()) {
        // Opposite directions: any axis across them will do, and the upright one keeps things upright.
        axis = std::abs(a.y) < 0.99f ? Axis::Up - Project(Axis::Up, a) : Axis::Right - Project(Axis::Right, a);
    }
    return AngleAxis(Angle(a, b), axis);
}

float Angle(const Quaternion& a, const Quaternion& b) {
    const Quaternion turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation, so the sign of w is dropped: a turn of
    // 270 degrees has w of about -0.71 and measures 90.
    return Degrees(2 * std::atan2(glm::length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Vector3 Slerp(const Vector3& from, const Vector3& to, float t) {
    // A zero vector has no direction to turn from or to, so the blend is straight.
    if (Normalized(from) == Vector3() || Normalized(to) == Vector3()) {
        return Lerp(from, to, t);
    }
    const Quaternion turn = Slerp(Quaternion(), FromToRotation(from, to), t);
    return turn * Normalized(from) * Lerp(glm::length(from), glm::length(to), t);
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    // For an angle of 90 and a step of 30, t is 1/3. The test for 0 prevents a division by zero
    // when maxDegrees is negative.
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

Matrix4 Compose(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    // Scaling the columns stretches along the object's own axes, before the rotation.
    return {Vector4(basis[0] * scale.x, 0), Vector4(basis[1] * scale.y, 0), Vector4(basis[2] * scale.z, 0),
            Vector4(position, 1)};
}

} // namespace fennick::inline engine
