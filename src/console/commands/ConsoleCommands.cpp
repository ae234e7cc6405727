/*
 * Hands the command classes to one registry, where each becomes a group of console commands. A
 * group such as `CurrencyConsoleCommands` adds the parser for its own argument type in its
 * `Declare`, so a new group needs just its line here.
 */
#include "console/commands/ConsoleCommands.h"

#include "console/commands/CurrencyConsoleCommands.h"
#include "console/commands/DamageableConsoleCommands.h"
#include "console/commands/GameEventsCommands.h"
#include "console/commands/GlobalConsoleCommands.h"
#include "console/commands/LevelManagerConsoleCommands.h"
#include "console/commands/ObjectConfigConsoleCommands.h"
#include "console/commands/PlayerConsoleCommands.h"

namespace fennick::console {

void DeclareCommands(CommandRegistry& registry) {
    registry.Declare<ObjectConfigConsoleCommands>();
    registry.Declare<LevelManagerConsoleCommands>();
    registry.Declare<CurrencyConsoleCommands>();
    registry.Declare<GlobalConsoleCommands>();
    registry.Declare<PlayerConsoleCommands>();
    registry.Declare<DamageableConsoleCommands>();
    registry.Declare<GameEventsCommands>();
}

} // namespace fennick::console
