#pragma once

#include "engine/canvas/controls/ScrollView.h"

namespace fennick::foundation {

// A view that scrolls sideways has no top or bottom, and stays where it is.

inline void ScrollToTop(ScrollView& scrollRect) {
    if (scrollRect.IsVertical()) {
        scrollRect.SetNormalizedPosition(1);
    }
}

inline void ScrollToBottom(ScrollView& scrollRect) {
    if (scrollRect.IsVertical()) {
        scrollRect.SetNormalizedPosition(0);
    }
}

} // namespace fennick::foundation
