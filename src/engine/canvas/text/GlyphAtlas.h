#pragma once

#include "engine/canvas/text/DistanceField.h"
#include "engine/math/Shapes.h"

#include <optional>

namespace fennick::inline engine {

/// The distance fields of every glyph drawn so far, in one picture that grows taller as it fills.
class GlyphAtlas {
public:
    /// Where the field was put, in texels. Empty when the atlas is full.
    std::optional<Rect> Add(const GreyImage& field);

    const GreyImage& Picture() const { return _picture; }

    /// Changes with the picture, and is never the same for two atlases.
    std::uint64_t Revision() const { return _revision; }

private:
    GreyImage _picture;
    std::uint64_t _revision = 0;
    Vector2Int _next;
    int _shelfHeight = 0;
};

} // namespace fennick::inline engine
