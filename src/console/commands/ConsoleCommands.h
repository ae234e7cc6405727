#pragma once

#include "console/core/CommandRegistry.h"

namespace fennick::console {

/// Declares every command of the game's console, with the parsers they need.
void DeclareCommands(CommandRegistry& registry);

} // namespace fennick::console
