#pragma once

#include "engine/math/Curve.h"
#include "sandbox/obstacles/DynamicObstacle.h"

namespace fennick::sandbox {

/// Changes the speed of the obstacle on its object over time, as a multiple of the speed it started with.
class ObstacleMultiplySpeed final : public Component {
public:
    static void Describe(TypeBuilder<ObstacleMultiplySpeed>& type);

    /// The multiple, by seconds since the first frame.
    Curve _speedMultiply;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnDisable() override;

    Handle<DynamicObstacle> _dynamicObstacle;
    float _startSpeed = 0;
    float _time = 0;
    bool _hasStartSpeed = false;
};

} // namespace fennick::sandbox
