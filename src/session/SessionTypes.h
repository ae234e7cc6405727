#pragma once

#include "engine/data/Forward.h"

namespace fennick::inline engine {
class Engine;
}

namespace fennick::session {

void RegisterTypes(TypeRegistry& types);

/// Before the first scene, the host of the runtime dispatcher; after it, the frame rate.
void AddLoadHooks(Engine& engine);

} // namespace fennick::session
