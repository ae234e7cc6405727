/*
 * Turns console input into calls on `LevelManager`, which keeps the level index and builds levels.
 * One index runs through both lists of `LevelsConfig`, the tutorial levels first and the main
 * levels after them. Commands that build a level check for a manager in the scene first, and those
 * given an index check that too.
 */
#include "console/commands/LevelManagerConsoleCommands.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "session/levels/LevelManager.h"
#include "session/levels/LevelsConfig.h"

#include <fmt/format.h>

namespace fennick::console {

using session::LevelManager;
using session::LevelsConfig;

namespace {

/// Before anything changes: the manager's absence would only show once the index had been saved.
void RequireLevelManager() {
    if (!World::Get().Find<LevelManager>()) {
        throw InvalidOperationError("there is no level manager in the scene");
    }
}

// With three tutorial levels and no main ones, 0 to 2 pass and 3 is refused. Once there is a main
// level there is no upper limit, so 3 and 50 both pass.
void RequireLevel(int index) {
    const LevelsConfig& levels = *LevelsConfig::Instance();
    const auto tutorials = static_cast<int>(levels.Tutorial().size());
    if (index < 0 || (index >= tutorials && levels.Main().empty())) {
        throw ArgumentError(fmt::format("there is no level {}", index));
    }
}

} // namespace

// "load" is declared twice, once for an index and once for a name; the casts pick the overload.
void LevelManagerConsoleCommands::Declare(CommandGroup& commands) {
    commands.Property("index", &LevelIndex, &SetLevelIndex)
        .Command("load.next", &NextLevel)
        .Command("load.preview", &PreviewLevel)
        .Command("load", static_cast<void (*)(int)>(&LoadLevel))
        .Command("load", static_cast<void (*)(std::string)>(&LoadLevel))
        .Command("restart", &RestartLevel)
        .Command("printall", &PrintAllLevels);
}

int LevelManagerConsoleCommands::LevelIndex() {
    return LevelManager::LevelIndex();
}

// Needs no level manager, as it only changes the index; the level now in the scene is not rebuilt.
void LevelManagerConsoleCommands::SetLevelIndex(int index) {
    RequireLevel(index);
    LevelManager::SetLevelIndex(index);
}

void LevelManagerConsoleCommands::NextLevel() {
    RequireLevelManager();
    LevelManager::LoadNextLevel();
}

void LevelManagerConsoleCommands::PreviewLevel() {
    RequireLevelManager();
    LevelManager::LoadPreviewLevel();
}

// Both checks come before the index is set, and `Restart` after it, since it is the new index that
// is to be built.
void LevelManagerConsoleCommands::LoadLevel(int index) {
    RequireLevel(index);
    RequireLevelManager();
    LevelManager::SetLevelIndex(index);
    LevelManager::Restart();
}

void LevelManagerConsoleCommands::LoadLevel(std::string name) {
    const LevelsConfig& levels = *LevelsConfig::Instance();
    const auto named = [&](const auto& level) { return level && level->Name() == name; };
    const auto& tutorials = levels.Tutorial();
    const auto& mains = levels.Main();
    if (const auto tutorial = std::ranges::find_if(tutorials, named); tutorial != tutorials.end()) {
        LoadLevel(static_cast<int>(tutorial - tutorials.begin()));
    } else if (const auto main = std::ranges::find_if(mains, named); main != mains.end()) {
        // Main levels are counted on from the tutorial: with three tutorial levels, the second
        // main level is 1 + 3 = 4.
        LoadLevel(static_cast<int>(main - mains.begin() + tutorials.size()));
    } else {
        // An unknown name is only logged, so the index and the level stay as they were.
        Log::Error("level with the name is not exist");
    }
}

void LevelManagerConsoleCommands::RestartLevel() {
    RequireLevelManager();
    LevelManager::Restart();
}

void LevelManagerConsoleCommands::PrintAllLevels() {
    const LevelsConfig& levels = *LevelsConfig::Instance();
    const auto name = [](const auto& level) { return level ? level->Name() : std::string("null"); };
    Log::Info("tutorials:");
    int index = 0;
    for (const auto& level : levels.Tutorial()) {
        Log::Info("{} : {}", index++, name(level));
    }
    // The counter is not reset between the lists, so each number printed is the one that `load`
    // takes for that level.
    Log::Info("mains:");
    for (const auto& level : levels.Main()) {
        Log::Info("{} : {}", index++, name(level));
    }
}

} // namespace fennick::console
