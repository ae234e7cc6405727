/*
 * Runs the derived class's calculation and hands back the one result that it fills.
 */
#include "sandbox/trajectory/TrajectoryCalculationBase.h"

namespace fennick::sandbox {

TrajectoryCalculationBase::TrajectoryCalculationBase() : _config(TrajectoryConfig::Instance()) {
    _result.Points.resize(static_cast<std::size_t>(Config().SimulationFramesCount()));
}

const TrajectoryCalculationBase::Result&
TrajectoryCalculationBase::ShowTrajectory(const Asset<SceneObject>& templateObject, const Vector3& origin,
                                          const Vector3& speed, const Vector3& angularVelocity) {
    UpdateTrajectory(templateObject, origin, speed, angularVelocity);
    // A reference to the member, not a copy: the next call can change what the caller holds.
    return _result;
}

} // namespace fennick::sandbox
