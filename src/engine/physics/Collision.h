#pragma once

#include "engine/math/Vectors.h"

#include <span>

namespace fennick::inline engine {

class Collider;

struct ContactPoint {
    Vector3 point;
    /// Away from the other collider.
    Vector3 normal;
};

/// Two solid colliders in touch, as one of them sees it. Good for the length of the hook that is given it.
struct Collision {
    Collider& own;
    Collider& other;
    /// Empty once they have parted.
    std::span<const ContactPoint> contacts;
};

} // namespace fennick::inline engine
