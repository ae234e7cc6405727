#include "navigation/NavigationTypes.h"

#include "engine/data/TypeRegistry.h"
#include "navigation/astar/AstarPathFinder.h"
#include "navigation/movement/MoveToTransform.h"

namespace fennick::navigation {

void RegisterTypes(TypeRegistry& types) {
    types.Add<AstarGridOfNodes, AstarPathFinder>();
    types.Add<MoveToTransform, ParabolaMovement, QuadraticBezierMovement>();
}

} // namespace fennick::navigation
