#pragma once

#include "engine/data/Forward.h"

namespace fennick::inline engine {
class Engine;
}

namespace fennick::meta {

void RegisterTypes(TypeRegistry& types);

/// Before the first scene, the quests updater when quests are on.
void AddLoadHooks(Engine& engine);

} // namespace fennick::meta
