/*
 * Each setter changes one number of a rectangle's layout: it reads the current pair, replaces one
 * component and writes the pair back, so the other axis keeps its value.
 */
#pragma once

#include "engine/canvas/AnchoredRect.h"

namespace fennick::foundation {

// Margins are the corners' offsets from their anchors, counted inwards.

inline void SetMarginLeft(AnchoredRect& rect, float left) {
    rect.SetOffsetMin({left, rect.OffsetMin().y});
}

inline void SetMarginBottom(AnchoredRect& rect, float bottom) {
    rect.SetOffsetMin({rect.OffsetMin().x, bottom});
}

// The sign flips because this corner's offset grows outwards: a right margin of 20 is stored as
// -20, and a negative margin reaches past the anchor.
inline void SetMarginRight(AnchoredRect& rect, float right) {
    rect.SetOffsetMax({-right, rect.OffsetMax().y});
}

// Flipped like the right margin: a top margin of 15 becomes a y offset of -15.
inline void SetMarginTop(AnchoredRect& rect, float top) {
    rect.SetOffsetMax({rect.OffsetMax().x, -top});
}

inline void SetAnchoredPositionX(AnchoredRect& rect, float xPos) {
    rect.SetPosition({xPos, rect.Position().y});
}

inline void SetAnchoredPositionY(AnchoredRect& rect, float yPos) {
    rect.SetPosition({rect.Position().x, yPos});
}

inline void SetAnchorMinX(AnchoredRect& rect, float value) {
    rect.SetAnchorMin({value, rect.AnchorMin().y});
}

inline void SetAnchorMinY(AnchoredRect& rect, float value) {
    rect.SetAnchorMin({rect.AnchorMin().x, value});
}

inline void SetAnchorMaxX(AnchoredRect& rect, float value) {
    rect.SetAnchorMax({value, rect.AnchorMax().y});
}

inline void SetAnchorMaxY(AnchoredRect& rect, float value) {
    rect.SetAnchorMax({rect.AnchorMax().x, value});
}

inline void SetPivotX(AnchoredRect& rect, float value) {
    rect.SetPivot({value, rect.Pivot().y});
}

inline void SetPivotY(AnchoredRect& rect, float value) {
    rect.SetPivot({rect.Pivot().x, value});
}

} // namespace fennick::foundation
