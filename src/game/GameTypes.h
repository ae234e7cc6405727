/*
 * Declares the call that adds the game's types to a registry.
 */
#pragma once

#include "engine/data/Forward.h"

namespace fennick::game {

void RegisterTypes(TypeRegistry& types);

} // namespace fennick::game
