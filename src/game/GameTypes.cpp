#include "game/GameTypes.h"

#include "engine/data/TypeRegistry.h"

namespace fennick::game {

void RegisterTypes(TypeRegistry&) {}

} // namespace fennick::game
