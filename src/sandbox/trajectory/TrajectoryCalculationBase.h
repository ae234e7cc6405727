#pragma once

#include "sandbox/trajectory/TrajectoryConfig.h"

#include <optional>

namespace fennick::sandbox {

/// A way of working out where a thrown body flies, as a row of points a configured time step apart.
class TrajectoryCalculationBase {
public:
    struct Result {
        std::vector<Vector3> Points;
        /// Where the path first bounces.
        std::optional<Vector3> FirstCollisionPoint;
        /// The point at which the path meets something the second time, where a drawing of it ends.
        std::optional<int> SecondCollisionPointIndex;
    };

    /// Reads the configuration; the path has `SimulationFramesCount` points from then on.
    TrajectoryCalculationBase();
    virtual ~TrajectoryCalculationBase() = default;

    const Result& GetResult() const { return _result; }
    const TrajectoryConfig& Config() const { return *_config; }

    /// Works the path out for a body like `templateObject` launched from `origin`.
    virtual void UpdateTrajectory(const Asset<SceneObject>& templateObject, const Vector3& origin, const Vector3& speed,
                                  const Vector3& angularVelocity) = 0;

    const Result& ShowTrajectory(const Asset<SceneObject>& templateObject, const Vector3& origin, const Vector3& speed,
                                 const Vector3& angularVelocity);

protected:
    Result _result;

private:
    Asset<TrajectoryConfig> _config;
};

} // namespace fennick::sandbox
