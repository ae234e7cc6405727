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

/// Plays the game on this desktop until it is quit. Throws, with a sentence for the player, if it cannot start.
void Play(const PlayOptions& options);

} // namespace fennick::app
