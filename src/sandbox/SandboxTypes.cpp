#include "sandbox/SandboxTypes.h"

#include "engine/data/TypeRegistry.h"
#include "sandbox/jelly/JellyObject.h"
#include "sandbox/obstacles/DragObject.h"
#include "sandbox/obstacles/DynamicObstacle.h"
#include "sandbox/obstacles/ObstacleMultiplySpeed.h"
#include "sandbox/obstacles/SceneEventObjects.h"
#include "sandbox/trajectory/PhysicBodyBase.h"
#include "sandbox/trajectory/PhysicCalculatedBody.h"
#include "sandbox/trajectory/TrajectoryCallOptimazed.h"
#include "sandbox/trajectory/TrajectoryDisplay.h"

namespace fennick::sandbox {

void RegisterTypes(TypeRegistry& types) {
    types.Add<TrajectoryConfig, TrajectoryBase, TrajectoryDisplay, TrajectoryCallOptimazed>();
    types.Add<PhysicCalculatedBody, PhysicReact, PhysicBodyBase, PhysicBodyWrapper>();
    types.Add<DynamicObstacle, Moving, Rotating, ObstacleMultiplySpeed, DragObject, DestroyObject, CreateObject>();
    types.Add<JellyObject>();
}

} // namespace fennick::sandbox
