/*
 * Each command looks up the current player's damageable anew through one helper and holds on to
 * nothing, so a player replaced between two commands is no concern.
 */
#include "console/commands/GlobalConsoleCommands.h"

#include "engine/core/Log.h"
#include "sandbox/player/SinglePlayer.h"

namespace fennick::console {

using sandbox::Damageable;
using sandbox::SinglePlayer;

namespace {

// A missing player and a player without a damageable both end as a null handle and the same error,
// so callers need only test the handle and stay silent themselves.
Handle<Damageable> FindPlayerDamageable() {
    const Handle<SinglePlayer> player = SinglePlayer::Instance();
    const Handle<Damageable> damageable = player ? player->GetDamageable() : nullptr;
    if (!damageable) {
        Log::Error("Player not found");
    }
    return damageable;
}

} // namespace

void GlobalConsoleCommands::Declare(CommandGroup& commands) {
    commands.Command("player.kill", &KillPlayer).Property("player.immortal", &IsPlayerImmortal, &SetIsPlayerImmortal);
}

void GlobalConsoleCommands::KillPlayer() {
    if (const Handle<Damageable> damageable = FindPlayerDamageable()) {
        damageable->ForceKill();
    }
}

bool GlobalConsoleCommands::IsPlayerImmortal() {
    const Handle<Damageable> damageable = FindPlayerDamageable();
    return damageable && damageable->IsImmortal();
}

void GlobalConsoleCommands::SetIsPlayerImmortal(bool isImmortal) {
    if (const Handle<Damageable> damageable = FindPlayerDamageable()) {
        damageable->SetIsImmortal(isImmortal);
    }
}

} // namespace fennick::console
