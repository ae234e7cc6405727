#pragma once

#include "platform/window/Window.h"

#include <filesystem>

namespace fennick::platform {

/// Writes what has been drawn, and not yet presented, as a PNG file. Throws if it cannot be written.
void SaveScreenshot(const Window& window, const std::filesystem::path& file);

} // namespace fennick::platform
