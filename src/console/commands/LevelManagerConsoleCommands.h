#pragma once

#include "console/core/CommandRegistry.h"

namespace fennick::console {

/// Steps through the framework's levels and builds them with the scene's `LevelManager`.
class LevelManagerConsoleCommands {
public:
    static constexpr std::string_view Prefix = "main.levels.";

    LevelManagerConsoleCommands() = delete;

    static void Declare(CommandGroup& commands);

    static int LevelIndex();
    /// Refuses an index that no level has: below 0, or past the tutorial where there are no main levels.
    static void SetLevelIndex(int index);

    static void NextLevel();
    static void PreviewLevel();
    /// Refuses, and leaves the saved index as it was, where no level could be built.
    static void LoadLevel(int index);
    /// The first tutorial level of that asset name, or else the first main level.
    static void LoadLevel(std::string name);
    static void RestartLevel();
    static void PrintAllLevels();
};

} // namespace fennick::console
