#pragma once

#include "engine/device/Screen.h"
#include "playtest/Taps.h"

#include <filesystem>

namespace fennick::playtest {

/// What the command line asks for.
struct Options {
    std::filesystem::path scene;
    double seconds = 0;
    Vector2Int size = Screen::DefaultSize;
    /// Empty for no screenshots.
    std::filesystem::path shotFolder;
    double shotInterval = 1;
    bool showsWindow = false;
    bool showsDebugDrawing = false;
    /// Draws every frame and tells how long drawing took.
    bool timesDraws = false;
    std::vector<Tap> taps;
    std::vector<Keystroke> keystrokes;
};

} // namespace fennick::playtest
