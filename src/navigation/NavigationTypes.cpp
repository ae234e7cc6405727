/*
 * Adds the path grid, its path finder and the movement, physics and screen types to the registry
 * that the caller passes in. The order within the lists puts the grid before the path finder that
 * requires it. A new type joins by its name in a list here and its include.
 */
#include "navigation/NavigationTypes.h"

#include "engine/data/TypeRegistry.h"
#include "navigation/astar/AstarPathFinder.h"
#include "navigation/movement/AnimationCurvesMovement.h"
#include "navigation/movement/MoveByPath.h"
#include "navigation/movement/MoveByPositionsPath.h"
#include "navigation/movement/MoveForward.h"
#include "navigation/movement/MoveToPoint.h"
#include "navigation/movement/MoveToTransform.h"
#include "navigation/movement/Rotatable.h"
#include "navigation/movement/UpDownMovement.h"
#include "navigation/physics/PhysicsSwitcher.h"
#include "navigation/screen/ScreenBound.h"

namespace fennick::navigation {

void RegisterTypes(TypeRegistry& types) {
    types.Add<AstarGridOfNodes, AstarPathFinder>();
    types.Add<MoveToTransform, ParabolaMovement, QuadraticBezierMovement, PhysicsSwitcher>();
    types.Add<MoveByPath, MoveByPositionsPath, MoveToPoint, MoveForward, UpDownMovement, Rotatable,
              AnimationCurvesMovement, ScreenBound>();
}

} // namespace fennick::navigation
