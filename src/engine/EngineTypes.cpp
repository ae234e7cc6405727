#include "engine/EngineTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"

namespace fennick::inline engine {

void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<Transform>();
    RegisterCanvasTypes(types);
    types.Add<AudioSource>();
    types.Add<SoundClip>();
}

} // namespace fennick::inline engine
