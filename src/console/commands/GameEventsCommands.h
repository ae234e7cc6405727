#pragma once

#include "console/core/CommandRegistry.h"

namespace fennick::console {

/// Forces the result of a game through the event channel.
class GameEventsCommands {
public:
    static constexpr std::string_view Prefix = "events.";

    GameEventsCommands() = delete;

    static void Declare(CommandGroup& commands);

    static void Win();
    static void Lose();
};

} // namespace fennick::console
