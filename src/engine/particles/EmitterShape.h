#pragma once

#include "engine/data/Forward.h"
#include "engine/math/Random.h"
#include "engine/math/Shapes.h"

namespace fennick::inline engine {

enum class EmitterKind {
    /// From within a disc, upwards and at most `angle` degrees to the side.
    Cone,
    /// From within, outwards.
    Sphere,
    /// The upper half of that.
    Dome,
    /// From the rim of a level circle, outwards and `angle` degrees up.
    Ring,
    /// From within a box of `size`, upwards and at most `angle` degrees to the side.
    Box
};

/// Where particles start, and which way they go.
struct EmitterShape {
    static void Describe(TypeBuilder<EmitterShape>& type);

    /// In the emitter's own space.
    Ray Draw(Random& random) const;

    EmitterKind kind = EmitterKind::Cone;
    float radius = 0;
    float angle = 0;
    Vector3 size = Vector3(1);
};

} // namespace fennick::inline engine
