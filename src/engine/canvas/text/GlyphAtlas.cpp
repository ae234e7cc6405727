/*
 * Packs fields left to right in rows, each row as high as its tallest field, and opens a new page
 * when the last is full. Earlier rows and pages are not revisited, so places already given out
 * stay valid.
 */
#include "engine/canvas/text/GlyphAtlas.h"

#include "engine/render/Texture.h"

#include <utility>

namespace fennick::inline engine {

GlyphAtlas::GlyphAtlas() = default;
GlyphAtlas::~GlyphAtlas() = default;

GlyphAtlas::Place GlyphAtlas::Add(const GreyImage& field) {
    if (_next.x + field.size.x > PageSide) {
        _next = {0, _next.y + std::exchange(_rowHeight, 0)};
    }
    // Tested after the row has wrapped, since the new row may itself run off the page.
    if (_pages.empty() || _next.y + field.size.y > PageSide) {
        _pages.emplace_back(std::make_unique<Texture>())->Reset(Vector2Int(PageSide), PixelFormat::Alpha);
        _next = {};
        _rowHeight = 0;
    }
    const Place place = {_pages.back().get(), _next};
    const std::span<std::uint8_t> page = _pages.back()->EditBytes();
    for (std::ptrdiff_t y = 0; y < field.size.y; ++y) {
        std::copy_n(field.pixels.begin() + y * field.size.x, field.size.x,
                    page.begin() + (_next.y + y) * PageSide + _next.x);
    }
    _next.x += field.size.x;
    _rowHeight = std::max(_rowHeight, field.size.y);
    return place;
}

} // namespace fennick::inline engine
