#pragma once

#include "engine/device/Browser.h"

namespace fennick::platform {

/// Hands addresses to the desktop's `xdg-open`, as an argument and never as a command line.
class DesktopBrowser final : public Browser {
private:
    void Show(const std::string& address) override;
};

} // namespace fennick::platform
