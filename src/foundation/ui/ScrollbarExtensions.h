#pragma once

#include "engine/canvas/controls/ScrollBar.h"

namespace fennick::foundation {

/// An upright bar has its end at the top.
inline void ScrollToEnd(ScrollBar& scrollbar) {
    scrollbar.SetValue(1);
}

inline void ScrollToStart(ScrollBar& scrollbar) {
    scrollbar.SetValue(0);
}

} // namespace fennick::foundation
