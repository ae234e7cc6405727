#pragma once

#include "sandbox/trajectory/TrajectoryBase.h"
#include "sandbox/trajectory/TrajectoryConfig.h"

namespace fennick::sandbox {

/// Stands in front of another preview and passes a target on only when it has moved far enough to matter.
class TrajectoryCallOptimazed final : public TrajectoryBase {
public:
    static void Describe(TypeBuilder<TrajectoryCallOptimazed>& type);

    void EnableTrajectory() override;
    void UpdateTrajectory(Vector3 targetPos) override;
    void DisableTrajectory() override;

private:
    void OnCreate() override;

    Handle<TrajectoryBase> _attachedTrajectory;
    Asset<TrajectoryConfig> _config;
    Vector3 _xLastPos;
    Vector3 _xyLastPos;
};

} // namespace fennick::sandbox
