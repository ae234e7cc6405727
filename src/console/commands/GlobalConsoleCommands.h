#pragma once

#include "console/core/CommandRegistry.h"

namespace fennick::console {

/// Kills the player, or makes it immortal.
class GlobalConsoleCommands {
public:
    static constexpr std::string_view Prefix = "g.";

    GlobalConsoleCommands() = delete;

    static void Declare(CommandGroup& commands);

    static void KillPlayer();

    /// False, after an error, without a player.
    static bool IsPlayerImmortal();
    static void SetIsPlayerImmortal(bool isImmortal);
};

} // namespace fennick::console
