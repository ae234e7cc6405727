#pragma once

#include "engine/math/Vectors.h"
#include "engine/scene/Component.h"

namespace fennick::sandbox {

/// A preview of where a throw goes, which scene wiring switches on, keeps up to date and switches off.
class TrajectoryBase : public Component {
public:
    static void Describe(TypeBuilder<TrajectoryBase>& type);

    virtual void EnableTrajectory() = 0;
    virtual void UpdateTrajectory(Vector3 targetPos) = 0;
    virtual void DisableTrajectory() = 0;
};

} // namespace fennick::sandbox
