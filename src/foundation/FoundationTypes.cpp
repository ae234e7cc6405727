#include "foundation/FoundationTypes.h"

#include "engine/data/TypeRegistry.h"
#include "foundation/behaviors/ExtendedBehavior.h"
#include "foundation/behaviors/TransformContext.h"
#include "foundation/math/SysUtils.h"
#include "foundation/routines/RoutineUtility.h"
#include "foundation/ui/CanvasHelper.h"
#include "foundation/ui/UIGroupBehavior.h"

namespace fennick::foundation {

void RegisterTypes(TypeRegistry& types) {
    types.Add<ExtendedBehavior<>, RoutineUtility, SysUtils, UIGroupBehavior>();
    types.Add<GlobalTransformContextProvider, GlobalTransformContextRouter, LocalTransformContextProvider>();
    types.Add<CanvasHelper>();
}

} // namespace fennick::foundation
