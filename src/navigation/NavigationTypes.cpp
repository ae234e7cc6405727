#include "navigation/NavigationTypes.h"

#include "engine/data/TypeRegistry.h"
#include "navigation/astar/AstarPathFinder.h"

namespace fennick::navigation {

void RegisterTypes(TypeRegistry& types) {
    types.Add<AstarGridOfNodes, AstarPathFinder>();
}

} // namespace fennick::navigation
