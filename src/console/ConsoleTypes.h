/*
 * Gives `Install` the console's registration without its component headers.
 */
#pragma once

#include "engine/data/Forward.h"

namespace fennick::console {

void RegisterTypes(TypeRegistry& types);

} // namespace fennick::console
