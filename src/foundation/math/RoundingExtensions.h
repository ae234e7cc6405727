#pragma once

#include "engine/math/Rotations.h"

namespace fennick::foundation {

// A step of 0 leaves the value as it is.

/// To the nearest multiple of `nearest`; halves go to the even one.
float RoundTo(float value, float nearest);
float RoundUpTo(float value, float nearest);
Vector3 RoundTo(const Vector3& value, float nearest);

/// Rounds each Euler angle, as counted either way from 0. A pitch within 2.5 degrees of upright counts as upright.
Quaternion RoundTo(const Quaternion& value, float nearestDegree);

} // namespace fennick::foundation
