#include "sandbox/obstacles/ObstacleMultiplySpeed.h"

#include "engine/core/Time.h"
#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace fennick::sandbox {

void ObstacleMultiplySpeed::Describe(TypeBuilder<ObstacleMultiplySpeed>& type) {
    type.Field("_speedMultiply", &ObstacleMultiplySpeed::_speedMultiply).Requires<DynamicObstacle>();
}

void ObstacleMultiplySpeed::OnCreate() {
    _dynamicObstacle = Owner().Find<DynamicObstacle>();
}

void ObstacleMultiplySpeed::OnFirstFrame() {
    _startSpeed = _dynamicObstacle->Speed();
    _hasStartSpeed = true;
}

void ObstacleMultiplySpeed::OnPhysicsStep() {
    _dynamicObstacle->SetSpeed(_startSpeed * _speedMultiply.Evaluate(_time));
    _time += Time::Get().PhysicsStep();
}

void ObstacleMultiplySpeed::OnDisable() {
    // Before the first frame there is no start speed to go back to, and the obstacle's own still stands.
    if (_dynamicObstacle && _hasStartSpeed) {
        _dynamicObstacle->SetSpeed(_startSpeed);
    }
}

} // namespace fennick::sandbox
