/*
 * Mixes two shots and turns elapsed time into the share of a gap to close.
 */
#include "engine/camera/CameraState.h"

namespace fennick::inline engine {

Quaternion BlendLevel(const Quaternion& from, const Quaternion& to, float weight) {
    // Returns the end itself, without the rounding of a trip through Euler angles.
    if (weight <= 0 || weight >= 1) {
        return weight <= 0 ? from : to;
    }
    Vector3 angles = ToEuler(from);
    const Vector3 goal = ToEuler(to);
    for (int axis = 0; axis < 3; ++axis) {
        angles[axis] += DeltaAngle(angles[axis], goal[axis]) * weight;
    }
    return FromEuler(angles);
}

CameraState Blend(const CameraState& from, const CameraState& to, float weight) {
    return {Lerp(from.position, to.position, weight), BlendLevel(from.rotation, to.rotation, weight),
            Lerp(from.fieldOfView, to.fieldOfView, weight), Lerp(from.shakeOffset, to.shakeOffset, weight),
            Lerp(from.shakeAngles, to.shakeAngles, weight)};
}

float Damp(float damping, float seconds) {
    // With a damping of 1, two steps of 0.5 each leave a tenth, together 1%, just as one step of 1
    // does.
    return damping > 0 ? 1 - std::pow(0.01f, seconds / damping) : 1;
}

} // namespace fennick::inline engine
