/*
 * Changes a graphic's alpha and leaves the rest of its colour alone.
 */
#pragma once

#include "engine/canvas/Graphic.h"

namespace fennick::foundation {

inline void SetAlpha(Graphic& graphic, float alpha) {
    graphic.SetColor(graphic.GetColor().WithAlpha(alpha));
}

} // namespace fennick::foundation
