#pragma once

#include "engine/math/Rotations.h"

namespace fennick::inline engine {

/// A position and a rotation, without scale.
struct Pose {
    Vector3 position;
    Quaternion rotation;

    Pose operator*(const Pose& local) const {
        return {position + rotation * local.position, glm::normalize(rotation * local.rotation)};
    }

    Pose Inverse() const { return {glm::conjugate(rotation) * -position, glm::conjugate(rotation)}; }
    bool operator==(const Pose&) const = default;
};

} // namespace fennick::inline engine
