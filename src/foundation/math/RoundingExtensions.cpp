/*
 * Snaps numbers, vectors and rotations to multiples of a step. The vector form rounds each
 * component, and the rotation form goes through signed Euler angles, rounds those as a vector and
 * builds a new rotation from them.
 */
#include "foundation/math/RoundingExtensions.h"

namespace fennick::foundation {

namespace {

/// Where the step does not divide 360, -30 and 330 round to different rotations: hence the signs.
Vector3 SignedEuler(const Quaternion& rotation) {
    // This is half the sine of the pitch for a unit quaternion, so the limit of 0.4995 is a sine
    // of 0.999, or about 87.4 degrees. The dot product scales the limit for a quaternion that is
    // not of unit length.
    const float halfSineOfPitch = rotation.x * rotation.w - rotation.y * rotation.z;
    if (std::abs(halfSineOfPitch) > 0.4995f * glm::dot(rotation, rotation)) {
        // Near upright, yaw and roll turn about the same axis, so the whole turn is given to yaw
        // and roll is left at 0.
        const float yaw = std::fmod(2 * Degrees(std::atan2(rotation.y, rotation.x)), 360.0f);
        return Vector3(90, yaw, 0) * std::copysign(1.0f, halfSineOfPitch);
    }
    const Vector3 angles = ToEuler(rotation);
    // With a step of 50, -30 rounds to -50 but 330 to 350, which is -10.
    return {DeltaAngle(0, angles.x), DeltaAngle(0, angles.y), DeltaAngle(0, angles.z)};
}

} // namespace

float RoundTo(float value, float nearest) {
    return nearest == 0 ? value : RoundHalfEven(value / nearest) * nearest;
}

float RoundUpTo(float value, float nearest) {
    // With a positive step, up means towards the larger number: for a step of 5, 7 gives 10 and -7
    // gives -5.
    return nearest == 0 ? value : std::ceil(value / nearest) * nearest;
}

Vector3 RoundTo(const Vector3& value, float nearest) {
    return {RoundTo(value.x, nearest), RoundTo(value.y, nearest), RoundTo(value.z, nearest)};
}

Quaternion RoundTo(const Quaternion& value, float nearestDegree) {
    // Returning early for 0 also spares the value a trip through Euler angles.
    return nearestDegree == 0 ? value : FromEuler(RoundTo(SignedEuler(value), nearestDegree));
}

} // namespace fennick::foundation
