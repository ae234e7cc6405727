#include "engine/canvas/text/GlyphAtlas.h"

#include <atomic>
#include <utility>

namespace fennick::inline engine {
namespace {

constexpr int Width = 2048;
constexpr int MaxHeight = 2048;
constexpr int Growth = 256;

std::uint64_t NextRevision() {
    // Not a `Static`: a renderer can outlive a run, and must not take the next run's atlas for the one it holds.
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

} // namespace

std::optional<Rect> GlyphAtlas::Add(const GreyImage& field) {
    if (_next.x + field.size.x > Width) {
        _next = {0, _next.y + std::exchange(_shelfHeight, 0)};
    }
    const Vector2Int corner = _next;
    if (field.size.x > Width || corner.y + field.size.y > MaxHeight) {
        return {};
    }
    while (_picture.size.y < corner.y + field.size.y) {
        _picture.size = {Width, _picture.size.y + Growth};
    }
    _picture.pixels.resize(static_cast<std::size_t>(Width) * _picture.size.y);
    for (std::ptrdiff_t y = 0; y < field.size.y; ++y) {
        std::copy_n(field.pixels.begin() + y * field.size.x, field.size.x,
                    _picture.pixels.begin() + (corner.y + y) * Width + corner.x);
    }
    _next.x += field.size.x;
    _shelfHeight = std::max(_shelfHeight, field.size.y);
    _revision = NextRevision();
    return Rect{corner, corner + field.size};
}

} // namespace fennick::inline engine
