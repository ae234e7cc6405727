#pragma once

#include "engine/canvas/text/DistanceField.h"
#include "engine/math/Shapes.h"

#include <memory>

namespace fennick::inline engine {

class Texture;

/// The distance fields of every glyph drawn so far, in rows on as many textures as they need.
class GlyphAtlas {
public:
    static constexpr int PageSide = 1024;

    struct Place {
        const Texture* page = nullptr;
        Vector2Int corner;
    };

    GlyphAtlas();
    ~GlyphAtlas();

    /// The field must be smaller than a page.
    Place Add(const GreyImage& field);

private:
    std::vector<std::unique_ptr<Texture>> _pages;
    Vector2Int _next;
    int _rowHeight = 0;
};

} // namespace fennick::inline engine
