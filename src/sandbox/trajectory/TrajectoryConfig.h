#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Vectors.h"
#include "engine/scene/SceneObject.h"
#include "persistence/config/ObjectConfig.h"

namespace fennick::sandbox {

/// How a trajectory preview is worked out and drawn: the length and time step of the path, and its markers.
class TrajectoryConfig final : public persistence::ObjectConfig<TrajectoryConfig> {
public:
    static void Describe(TypeBuilder<TrajectoryConfig>& type);

    const Asset<SceneObject>& PlayerTemplate() const { return _playerTemplate; }
    const Asset<SceneObject>& EnemyTemplate() const { return _enemyTemplate; }

    /// How many ball markers a display makes.
    int ObjectsCount() const { return _objectsCount; }

    /// A target that moved no further than this is not worth a new calculation.
    float StartCalculateToleraste() const { return _startCalculateToleraste; }

    /// Seconds between two points of the path.
    float TrajectorySimulationToleraste() const { return _trajectorySimulationToleraste; }
    int SimulationFramesCount() const { return _simulationFramesCount; }

    /// A ball marker stands on every n-th point of the path.
    int EmitBallEachSimulationStep() const { return _emitBallEachSimulationStep; }

    /// A ball's scale by its point's index over `ObjectsCount`.
    const Curve& SizeByDistance() const { return _sizeByDistance; }

    float TargetYWorldPos() const { return _targetYWorldPos; }
    float TargetCalculationToleraste() const { return _targetCalculationToleraste; }

    /// Marks where the path first meets something.
    const Asset<SceneObject>& RigballCollisionTemplate() const { return _rigballCollisionTemplate; }

private:
    Asset<SceneObject> _playerTemplate;
    Asset<SceneObject> _enemyTemplate;
    int _objectsCount = 0;
    float _startCalculateToleraste = 0.1f;
    float _trajectorySimulationToleraste = 0.02f;
    int _simulationFramesCount = 100;
    int _emitBallEachSimulationStep = 0;
    Curve _sizeByDistance;
    float _targetYWorldPos = 0;
    float _targetCalculationToleraste = 1;
    Asset<SceneObject> _rigballCollisionTemplate;
};

} // namespace fennick::sandbox
