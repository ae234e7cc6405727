#pragma once

#include "engine/math/Rotations.h"

namespace fennick::inline engine {

/// The shot that a virtual camera offers.
struct CameraState {
    /// Both are in the world, and without the shake.
    Vector3 position;
    Quaternion rotation;
    float fieldOfView = 60;

    /// Along the camera's own axes.
    Vector3 shakeOffset;
    Vector3 shakeAngles;
};

/// Turns by yaw, pitch and roll each on its own, so that between two level shots the horizon stays level.
Quaternion BlendLevel(const Quaternion& from, const Quaternion& to, float weight);

CameraState Blend(const CameraState& from, const CameraState& to, float weight);

/// The share of a gap to close in `seconds`, so that 99% of it is closed after `damping` seconds at any frame rate.
float Damp(float damping, float seconds);

} // namespace fennick::inline engine
