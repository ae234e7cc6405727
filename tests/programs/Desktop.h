#pragma once

#include "engine/math/Vectors.h"

#include <optional>
#include <string_view>

struct _XDisplay;

namespace fennick {

/// The X display that the tests run on, as its user sees it. Points are pixels with y down.
class Desktop {
public:
    using WindowId = unsigned long;

    Desktop();
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    /// The window on show that has this title.
    std::optional<WindowId> Find(std::string_view title) const;

    // A window that has gone is of no size and has no colours.

    Vector2Int SizeOf(WindowId window) const;

    /// As 0xRRGGBB.
    std::optional<unsigned long> ColorAt(WindowId window, Vector2Int point) const;

    /// Does what a window manager does for the close button.
    void Close(WindowId window) const;

private:
    _XDisplay* _display;
};

} // namespace fennick
