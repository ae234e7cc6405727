#pragma once

#include "console/core/CommandRegistry.h"
#include "sandbox/damage/Damageable.h"

namespace fennick::console {

/// Shows the player's damageable.
class PlayerConsoleCommands {
public:
    PlayerConsoleCommands() = delete;

    static void Declare(CommandGroup& commands);

    /// Empty, after an error, without a player.
    static Handle<sandbox::Damageable> GetPlayerDamageable();
};

} // namespace fennick::console
