#pragma once

#include "engine/device/Screen.h"
#include "playtest/Census.h"
#include "playtest/Measures.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fennick::playtest {

/// What `--player` asks for.
struct BattleOptions {
    std::string player;
    /// Skills that a steady player leaves alone.
    std::vector<std::string> skipped;
    int battles = 1;
    std::uint64_t seed = 0;
    std::filesystem::path dataFolder;
    std::filesystem::path assetFolder;
    Vector2Int size = Screen::DefaultSize;
    /// Empty for no screenshots.
    std::filesystem::path shotFolder;
    /// Seconds between the frames of each battle's strip, from the end of its cut scene; 0 for no strip.
    double stripInterval = 0;
    /// Game seconds without a finished battle, or without anything to tap, after which the run counts as stuck.
    double battleLimit = 900;
    double stillLimit = 120;
    /// Draws every frame, and tells what drawing cost.
    bool draws = false;
    /// Hears, after the first frame, how long after the process's start it came.
    std::function<void(double milliseconds)> started;
};

/// What one battle came to, told once its reward is saved and the base is back.
struct BattleReport {
    int index = 0;
    std::string level;
    std::string monster;
    /// "win" or "lose".
    std::string result;
    /// Game time from the level's load to the result.
    double seconds = 0;
    /// The level's key buildings, and those that fell.
    int keys = 0;
    int keysLost = 0;
    /// Coins held when the level loaded, and spent in it.
    int coins = 0;
    int coinsSpent = 0;
    /// Purchases, by skill, in the skills' order.
    std::vector<std::pair<std::string, int>> skills;
    /// Error and exception entries logged during the battle.
    int errors = 0;
    /// What the game holds back at the base: the objects once it has loaded, the rest at the end of that frame.
    Census census;
    /// A hash of the battle's end state.
    std::uint64_t state = 0;
    BattleFigures figures;

    int Purchases(std::string_view skill) const;

    /// One line of JSON, without its line break.
    std::string ToJson() const;
};

/// Boots the game from its first scene and plays that many battles through taps, telling `report` of each. Returns
/// false, having logged why, if the game got stuck.
bool PlayBattles(const BattleOptions& options, const std::function<void(const BattleReport&)>& report);

} // namespace fennick::playtest
