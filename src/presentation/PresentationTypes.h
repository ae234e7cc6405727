#pragma once

#include "engine/data/Forward.h"

namespace fennick::inline engine {
class Engine;
}

namespace fennick::presentation {

void RegisterTypes(TypeRegistry& types);

/// Once the first scene's objects have been created, and before their first frame, vibration is switched on.
void AddLoadHooks(Engine& engine);

} // namespace fennick::presentation
