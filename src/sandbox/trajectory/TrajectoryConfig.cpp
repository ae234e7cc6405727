/*
 * Maps the stored settings to members and checks the two counts that the path and its markers
 * depend on. The checks sit in the AfterRead hook because they need the fields filled in. The
 * trajectory classes fetch the record with Instance() and read it through its getters.
 */
#include "sandbox/trajectory/TrajectoryConfig.h"

#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"
namespace fennick::sandbox {

void TrajectoryConfig::Describe(TypeBuilder<TrajectoryConfig>& type) {
    type.Field("_playerTemplate", &TrajectoryConfig::_playerTemplate)
        .Field("_enemyTemplate", &TrajectoryConfig::_enemyTemplate)
        .Field("_objectsCount", &TrajectoryConfig::_objectsCount)
        .Field("_startCalculateToleraste", &TrajectoryConfig::_startCalculateToleraste)
        .Field("_trajectorySimulationToleraste", &TrajectoryConfig::_trajectorySimulationToleraste)
        .Field("_simulationFramesCount", &TrajectoryConfig::_simulationFramesCount)
        .Field("_emitBallEachSimulationStep", &TrajectoryConfig::_emitBallEachSimulationStep)
        .Field("_sizeByDistance", &TrajectoryConfig::_sizeByDistance)
        .Field("_targetYWorldPos", &TrajectoryConfig::_targetYWorldPos)
        .Field("_targetCalculationToleraste", &TrajectoryConfig::_targetCalculationToleraste)
        .Field("_rigballCollisionTemplate", &TrajectoryConfig::_rigballCollisionTemplate)
        .AfterRead([](const TrajectoryConfig& config) {
            // A step of 0 would put every ball on the first point; a path needs its starting point at least.
            Expect(config._emitBallEachSimulationStep >= 1, "an _emitBallEachSimulationStep of 1 or more");
            // The path's point list is sized from this, and the display takes size - 1 as its last
            // index, so 1 frame still gives index 0 and one place for a ball.
            Expect(config._simulationFramesCount >= 1, "a _simulationFramesCount of 1 or more");
        });
}

} // namespace fennick::sandbox
