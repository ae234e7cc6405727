#pragma once

#include "engine/device/Screen.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace fennick::playtest {

/// What `--player` asks for.
struct BattleOptions {
    std::string player;
    int battles = 1;
    std::uint64_t seed = 0;
    std::filesystem::path dataFolder;
    std::filesystem::path assetFolder;
    Vector2Int size = Screen::DefaultSize;
    /// Empty for no screenshots.
    std::filesystem::path shotFolder;
    /// Game seconds without a finished battle, or without anything to tap, after which the run counts as stuck.
    double battleLimit = 900;
    double stillLimit = 120;
};

/// Boots the game from its first scene and plays that many battles through taps, writing a line of JSON on standard
/// output after each. Returns false, having logged why, if the game got stuck.
bool PlayBattles(const BattleOptions& options);

} // namespace fennick::playtest
