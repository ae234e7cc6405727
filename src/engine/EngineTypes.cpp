#include "engine/EngineTypes.h"

#include "engine/canvas/CanvasTypes.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"

namespace fennick::inline engine {

void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<Transform>();
    RegisterCanvasTypes(types);
}

} // namespace fennick::inline engine
