/*
 * Gives the console the command player.damageable, whose name is written out in full because the
 * class has no Prefix to go in front.
 */
#include "console/commands/PlayerConsoleCommands.h"

#include "engine/core/Log.h"
#include "sandbox/player/SinglePlayer.h"

namespace fennick::console {

void PlayerConsoleCommands::Declare(CommandGroup& commands) {
    commands.Command("player.damageable", &GetPlayerDamageable);
}

Handle<sandbox::Damageable> PlayerConsoleCommands::GetPlayerDamageable() {
    const Handle<sandbox::SinglePlayer> player = sandbox::SinglePlayer::Instance();
    // A missing player and a player without a damageable both end as an empty handle, which the
    // console prints as "null".
    const Handle<sandbox::Damageable> damageable = player ? player->GetDamageable() : nullptr;
    if (!damageable) {
        Log::Error("player not found");
    }
    return damageable;
}

} // namespace fennick::console
