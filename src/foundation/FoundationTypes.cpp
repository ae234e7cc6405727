/*
 * Adds the module's components and helper objects to the type registry passed in, all in one call.
 * What a type offers to data, its namespace, fields and operations, stays in that type's own
 * Describe, so a new type needs both a Describe and a place in this list.
 */
#include "foundation/FoundationTypes.h"

#include "engine/data/TypeRegistry.h"
#include "foundation/behaviors/ExtendedBehavior.h"
#include "foundation/behaviors/TransformContext.h"
#include "foundation/construction/GizmoDrawing.h"
#include "foundation/construction/GradientColorize.h"
#include "foundation/construction/InnerPlanesAroundCollidersGenerator.h"
#include "foundation/construction/MaterialSetters.h"
#include "foundation/construction/MeshBoundsTest.h"
#include "foundation/construction/PlaneTransformsGridGenerator.h"
#include "foundation/math/SysUtils.h"
#include "foundation/routines/RoutineUtility.h"
#include "foundation/ui/CanvasHelper.h"
#include "foundation/ui/UIGroupBehavior.h"

namespace fennick::foundation {

void RegisterTypes(TypeRegistry& types) {
    types.Add<ExtendedBehavior<>, RoutineUtility, SysUtils, UIGroupBehavior>();
    types.Add<GlobalTransformContextProvider, GlobalTransformContextRouter, LocalTransformContextProvider>();
    types.Add<PlaneTransformsGridGenerator, InnerPlanesAroundCollidersGenerator, PhysicsMaterialSetter,
              MaterialSetter>();
    // GizmosCube and GizmosSphere are not components: a GizmoDrawing owns one of them through its
    // base pointer.
    types.Add<GradientColorize, GradientColorizeSprite, GizmoDrawing, GizmosCube, GizmosSphere, MeshBoundsTest>();
    types.Add<CanvasHelper>();
}

} // namespace fennick::foundation
