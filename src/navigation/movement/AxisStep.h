#pragma once

#include "engine/math/Vectors.h"

namespace fennick::navigation {

/// Which axes a path follower moves along.
struct MovedAxes {
    bool x = true;
    bool y = false;
    bool z = true;
};

/// The step that brings `position` towards `target` at full speed on each moved axis, until it is within `bufferZone`
/// of the target on that axis. The axes go independently, so a diagonal approach is the faster.
inline Vector3 AxisStep(const Vector3& position, const Vector3& target, MovedAxes axes, float stepLength,
                        float bufferZone) {
    const auto step = [&](bool isMoved, float p, float q) {
        if (!isMoved) {
            return 0.0f;
        }
        if (p < q - bufferZone) {
            return stepLength;
        }
        return p > q + bufferZone ? -stepLength : 0.0f;
    };
    return {step(axes.x, position.x, target.x), step(axes.y, position.y, target.y), step(axes.z, position.z, target.z)};
}

} // namespace fennick::navigation
