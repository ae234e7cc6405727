#pragma once

#include "engine/device/Screen.h"

#include <filesystem>

namespace fennick::app {

/// What the command line chose; empty folders are filled in before the game starts.
struct PlayOptions {
    std::filesystem::path dataFolder;
    std::filesystem::path assetFolder;
    Vector2Int size = Screen::DefaultSize;
};

/// Plays the game on this desktop until it is quit, and tells whether it ended as the player asked rather than for a
/// fault that it has shown. Throws, with a sentence for the player, if it cannot start.
bool Play(const PlayOptions& options);

} // namespace fennick::app
