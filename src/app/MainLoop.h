#pragma once

#include "engine/Engine.h"
#include "platform/system/Process.h"
#include "platform/window/Window.h"

namespace fennick::app {

/// Runs frames at the target rate until the window, a signal or the game asks to quit. While the window is
/// minimised there are no frames and no sound.
void RunMainLoop(Engine& engine, platform::Window& window, const platform::QuitSignals& signals);

} // namespace fennick::app
