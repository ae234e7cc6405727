#pragma once

#include "engine/math/Vectors.h"

#include <span>

namespace fennick::inline engine {

/// `Heavy` is `Bold` thickened, to stand out over a busy scene.
enum class Font { Regular, Bold, Heavy, Icons };

struct PlacedGlyph {
    char32_t code = 0;
    /// The left end of its baseline, in ems.
    Vector2 position;
};

struct GlyphRun {
    Font font = Font::Bold;
    std::span<const PlacedGlyph> glyphs;
    Vector2 origin;
    /// Units to the em.
    float size = 1;
};

} // namespace fennick::inline engine
