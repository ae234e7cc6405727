#include "navigation/NavigationTypes.h"

#include "engine/data/TypeRegistry.h"
#include "navigation/astar/AstarPathFinder.h"
#include "navigation/movement/MoveToTransform.h"
#include "navigation/physics/PhysicsSwitcher.h"

namespace fennick::navigation {

void RegisterTypes(TypeRegistry& types) {
    types.Add<AstarGridOfNodes, AstarPathFinder>();
    types.Add<MoveToTransform, ParabolaMovement, QuadraticBezierMovement, PhysicsSwitcher>();
}

} // namespace fennick::navigation
