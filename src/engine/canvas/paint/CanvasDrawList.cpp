/*
 * Gathers quads into batches that share a shader, texture and clip, while keeping the picture the
 * same as if they were drawn in the order added. Add drops what can't be seen, then looks for a
 * recent batch to join before it starts another.
 */
#include "engine/canvas/paint/CanvasDrawList.h"

#include "engine/canvas/Anchors.h"

namespace fennick::inline engine {
namespace {

constexpr std::size_t LookBack = 8;

Rect Union(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

/// Empty when a corner is behind the camera.
std::optional<Rect> BoundsOf(const CanvasQuad& quad) {
    Rect bounds = {Vector2(Infinity), Vector2(-Infinity)};
    for (const CanvasVertex& corner : quad) {
        if (corner.position.z <= 0) {
            return {};
        }
        const Vector2 point = Vector2(corner.position) / corner.position.z;
        bounds = Union(bounds, {point, point});
    }
    return bounds;
}

} // namespace

void CanvasDrawList::Clear() {
    // Only the count is reset; the batches and their quad storage stay for Add to reuse.
    _count = 0;
}

void CanvasDrawList::Add(const CanvasQuad& quad, CanvasShader shader, const Texture* texture, const Rect& clip) {
    const std::optional<Rect> bounds = BoundsOf(quad);
    if (!bounds || !Overlaps(*bounds, clip)) {
        return;
    }
    // Goes back from the newest batch and stops at one that the quad overlaps, since joining
    // anything older would draw the quad beneath it. A glyph added after a picture can join the
    // glyphs before that picture only if it lies clear of the picture's bounds.
    for (std::size_t back = 1; back <= std::min(_count, LookBack); ++back) {
        CanvasBatch& batch = _batches[_count - back];
        if (batch.shader == shader && batch.texture == texture && batch.clip == clip) {
            batch.bounds = Union(batch.bounds, *bounds);
            batch.quads.push_back(quad);
            return;
        }
        if (Overlaps(batch.bounds, *bounds)) {
            break;
        }
    }
    CanvasBatch& batch = _count < _batches.size() ? _batches[_count] : _batches.emplace_back();
    ++_count;
    batch.shader = shader;
    batch.texture = texture;
    batch.clip = clip;
    batch.bounds = *bounds;
    // A reused batch still holds old quads, and this replaces them.
    batch.quads.assign(1, quad);
}

} // namespace fennick::inline engine
