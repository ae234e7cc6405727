#pragma once

#include "engine/math/Rotations.h"

#include <vector>

namespace fennick::inline engine {

/// How one part stands in its parent.
struct PartPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3(1);
    float alpha = 1;
};

/// One entry for each part of a `Rig`.
using PartPoses = std::vector<PartPose>;

/// Moves `pose` that fraction of the way to `other`, a pose of the same rig.
inline void BlendTowards(PartPoses& pose, const PartPoses& other, float weight) {
    for (std::size_t i = 0; i < pose.size(); ++i) {
        pose[i] = {Lerp(pose[i].position, other[i].position, weight),
                   Slerp(pose[i].rotation, other[i].rotation, weight), Lerp(pose[i].scale, other[i].scale, weight),
                   Lerp(pose[i].alpha, other[i].alpha, weight)};
    }
}

} // namespace fennick::inline engine
