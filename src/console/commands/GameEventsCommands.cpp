/*
 * Each command only raises an event on the shared channel; the game's state changes through
 * whatever listens for it, not here.
 */
#include "console/commands/GameEventsCommands.h"

#include "events/channel/EventManager.h"

namespace fennick::console {

using events::EventManager;
using events::GameStatesEM;

void GameEventsCommands::Declare(CommandGroup& commands) {
    commands.Command("win", &Win).Command("lose", &Lose);
}

void GameEventsCommands::Win() {
    EventManager::Invoke(GameStatesEM::OnWin);
}

void GameEventsCommands::Lose() {
    EventManager::Invoke(GameStatesEM::OnFail);
}

} // namespace fennick::console
