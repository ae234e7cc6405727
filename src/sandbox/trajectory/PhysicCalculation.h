#pragma once

#include "sandbox/trajectory/TrajectoryCalculationBase.h"

namespace fennick::sandbox {

/// Runs the physics engine ahead on a copy of the template, and puts every registered body back afterwards.
class PhysicCalculation final : public TrajectoryCalculationBase {
public:
    void UpdateTrajectory(const Asset<SceneObject>& templateObject, const Vector3& origin, const Vector3& speed,
                          const Vector3& angularVelocity) override;
};

} // namespace fennick::sandbox
