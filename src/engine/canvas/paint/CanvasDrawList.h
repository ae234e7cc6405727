#pragma once

#include "engine/math/Shapes.h"
#include "engine/render/PackedColor.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace fennick::inline engine {

class Texture;

/// Each is one small shader: a software renderer pays for every branch of a large one at every pixel.
enum class CanvasShader : std::uint8_t { Flat, Box, Picture, Glyph };

/// Lengths are in pixels, and colours have straight alpha.
struct CanvasVertex {
    /// The screen point times w, and w.
    Vector3 position;
    PackedColor color;
    PackedColor rimColor;
    /// From the centre of the box.
    Vector2 offset;
    /// In fractions of the texture.
    Vector2 source;
    /// A box's half width, half height and radius; for a glyph, x is the length of its field's whole range.
    Vector3 shape;
    /// The width of a box's rim, or how far a glyph is grown; and the width of the edge's fade.
    Vector2 edge;
    /// The distances inside two half-planes, and 1 when being inside either is enough.
    Vector3 cut = {1, 1, 0};
};

using CanvasQuad = std::array<CanvasVertex, 4>;

/// Quads that one call can draw.
struct CanvasBatch {
    CanvasShader shader = CanvasShader::Flat;
    const Texture* texture = nullptr;
    Rect clip;
    Rect bounds;
    std::vector<CanvasQuad> quads;
};

/// Every canvas of one frame, from the back to the front.
class CanvasDrawList {
public:
    /// Keeps its memory for the next frame.
    void Clear();

    /// Joins an earlier batch of the same kind if nothing added since then lies under the quad.
    void Add(const CanvasQuad& quad, CanvasShader shader, const Texture* texture, const Rect& clip);

    std::span<const CanvasBatch> Batches() const { return std::span(_batches).first(_count); }

private:
    std::vector<CanvasBatch> _batches;
    std::size_t _count = 0;
};

} // namespace fennick::inline engine
