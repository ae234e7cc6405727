#pragma once

#include "sandbox/trajectory/TrajectoryCalculationBase.h"

namespace fennick::sandbox {

/// Steps a point through gravity and bounces it off what a line cast meets; the template plays no part.
class MathCalculation final : public TrajectoryCalculationBase {
public:
    void UpdateTrajectory(const Asset<SceneObject>& templateObject, const Vector3& origin, const Vector3& speed,
                          const Vector3& angularVelocity) override;
};

} // namespace fennick::sandbox
