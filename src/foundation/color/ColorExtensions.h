#pragma once

#include "engine/math/Random.h"
#include "foundation/color/HSL.h"
#include "foundation/color/HSV.h"
#include "foundation/math/NumberExtensions.h"

namespace fennick::foundation {

inline HSV ToHsv(const Color& color) {
    return HSV::FromColor(color);
}

inline HSL ToHsl(const Color& color) {
    return HSL::FromColor(color);
}

/// An opaque colour with no channel below `minClamp`. The colour given plays no part in it.
inline Color MakeRandomColor(const Color&, float minClamp = 0.5f) {
    const Vector3 channels = Random::Get().OnUnitSphere() * 3.0f;
    return {Clamp(channels.x, minClamp, 1), Clamp(channels.y, minClamp, 1), Clamp(channels.z, minClamp, 1)};
}

} // namespace fennick::foundation
