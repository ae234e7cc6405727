#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rotations.h"

#include <array>

namespace fennick::inline engine {

/// One particle, in its system's space.
struct Particle {
    Vector3 position;
    Vector3 velocity;

    float lifetime = 1;
    /// It is gone once this reaches 0.
    float remainingLifetime = 1;

    /// As it was born; the system's curves over life multiply these.
    Vector3 size = Vector3(1);
    Color color = Color::White();

    /// Degrees, and degrees a second. A mesh turns about `spinAxis`; a flat particle, in its own plane.
    float angle = 0;
    float spin = 0;
    Vector3 spinAxis = Axis::Up;

    /// Two streams of data for whoever emitted it. The `Symbols` look reads its text from them.
    std::array<Vector4, 2> custom;

    float Age() const { return lifetime - remainingLifetime; }
};

} // namespace fennick::inline engine
