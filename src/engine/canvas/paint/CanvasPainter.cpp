/*
 * Turns boxes, pictures and glyph runs into quads on the screen whose vertices carry their
 * measures in pixels. Each draw works out the values its corners share, QuadOver adds what differs
 * from corner to corner, and Add passes the quad on with the clip of that moment. The map and its
 * scale are fixed at construction, while tint, saturation and clip are read from the state at each
 * draw, so the list and the state must outlive the painter.
 */
#include "engine/canvas/paint/CanvasPainter.h"

#include "engine/canvas/text/Fonts.h"

namespace fennick::inline engine {
namespace {

// In order round the rectangle, so that neighbours in the array share a side, which the ring in
// DrawBox relies on.
constexpr std::array<Vector2, 4> Corners = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

/// In square pixels. A smaller middle is cheaper left to the box's own shader than drawn apart.
constexpr float LeastFlatArea = 100 * 100;

} // namespace

CanvasPainter::CanvasPainter(CanvasDrawList& list, const CanvasState& state, const SceneObject& object)
    : _list(list),
      _state(state),
      _map(ScreenMap(state.worldToScreen, object).Warped(state.warp)),
      _pixelsPerUnit(_map.PixelsPerUnit()) {}

void CanvasPainter::DrawBox(const RoundedBox& box, const Brush& brush, float rimWidth, const Color& rimColor) {
    if (brush.IsClear() && (rimWidth <= 0 || rimColor.a <= 0)) {
        return;
    }
    CanvasVertex common = BoxVertex(box, rimWidth);
    common.rimColor = Tinted(rimColor);
    const float fade = common.edge.y / 2 / _pixelsPerUnit;
    const CanvasQuad outer = QuadOver(Grown(box.area, Vector2(fade)), common, brush, box.area.Center());

    // A rounded corner cuts into the box by less than 0.3 of its radius.
    const Rect middle = Grown(box.area, -Vector2(0.3f * common.shape.z / _pixelsPerUnit + rimWidth + fade));
    // Two negative sides would multiply to a positive area, so each is held at zero first. At one
    // pixel to the unit, a box of 400 by 200 with a radius of 20 and neither rim nor blur is inset
    // by 6 + 0.5, which leaves 387 by 187: enough for a ring of four quads and a flat middle.
    const Vector2 pixels = glm::max(middle.Size(), 0.0f) * _pixelsPerUnit;
    if (_cut || pixels.x * pixels.y < LeastFlatArea) {
        Add(outer, CanvasShader::Box);
        return;
    }
    const CanvasQuad inner = QuadOver(middle, common, brush, box.area.Center());
    for (std::size_t i = 0; i < 4; ++i) {
        Add({outer[i], outer[(i + 1) % 4], inner[(i + 1) % 4], inner[i]}, CanvasShader::Box);
    }
    // The inset takes in the rim, so under a clear brush the ring alone shows all there is.
    if (!brush.IsClear()) {
        Add(inner, CanvasShader::Flat);
    }
}

void CanvasPainter::DrawPicture(const RoundedBox& box, const Rect& part, const Texture* texture, const Rect& source,
                                const Brush& brush) {
    if (!brush.IsClear()) {
        // Offsets run from the centre of the whole box, so the rounding stays the box's own even
        // when the part is smaller.
        Add(QuadOver(part, BoxVertex(box, 0), brush, box.area.Center(), source), CanvasShader::Picture, texture);
    }
}

void CanvasPainter::DrawGlyphs(const GlyphRun& run, const Brush& brush, float grow, float blur) {
    if (brush.IsClear()) {
        return;
    }
    // The grown edge and its fade have to lie within the field, or the glyph's whole quad shows.
    const float pixelsPerEm = run.size * _pixelsPerUnit;
    const float spread = Fonts::Spread * pixelsPerEm;
    // At 32 pixels to the em the spread is 6. A grow of 10 is held to 5.5, which leaves room for a
    // fade of 1, and 5.5 + 0.5 just reaches the spread.
    const float growth = std::clamp(grow * _pixelsPerUnit, 0.0f, std::max(spread - 0.5f, 0.0f));
    const float fade = std::min(std::max(blur * _pixelsPerUnit, 1.0f), 2 * (spread - growth));
    const Vector2 margin((growth + fade / 2) / pixelsPerEm);
    // The field's full range covers the spread twice, once on each side of the edge.
    const CanvasVertex common = {.shape = {2 * spread, 0, 0}, .edge = {growth, fade}};

    for (const PlacedGlyph& placed : run.glyphs) {
        const Fonts::Glyph* glyph = placed.code > ' ' ? Fonts::Get().FindGlyph(run.font, placed.code) : nullptr;
        if (glyph) {
            const Rect box = Grown(glyph->box, margin);
            const Vector2 origin = run.origin + placed.position * run.size;
            const Rect source = Grown(glyph->source, margin * glyph->source.Size() / glyph->box.Size());
            Add(QuadOver({origin + box.min * run.size, origin + box.max * run.size}, common, brush, {}, source),
                CanvasShader::Glyph, glyph->page);
        }
    }
}

CanvasVertex CanvasPainter::BoxVertex(const RoundedBox& box, float rimWidth) const {
    const Vector2 half = box.area.Size() / 2.0f;
    // A blurred corner is round even where the box's is not.
    const float radius = std::min({std::max(box.radius, box.blur / 2), half.x, half.y});
    return {.shape = Vector3(half, radius) * _pixelsPerUnit,
            .edge = {rimWidth * _pixelsPerUnit, std::max(box.blur * _pixelsPerUnit, 1.0f)}};
}

CanvasQuad CanvasPainter::QuadOver(const Rect& area, const CanvasVertex& common, const Brush& brush,
                                   const Vector2& center, const Rect& source) const {
    CanvasQuad quad;
    for (std::size_t i = 0; i < 4; ++i) {
        // Picked, not worked out, so that quads that share a corner agree on it to the bit.
        const Vector2 point = glm::mix(area.min, area.max, glm::bvec2(Corners[i]));
        CanvasVertex& vertex = quad[i] = common;
        vertex.position = _map.Project(point);
        vertex.color = Tinted(brush.At(point));
        vertex.offset = (point - center) * _pixelsPerUnit;
        vertex.source = PointIn(source, Corners[i]);
        if (_cut) {
            const Vector2 reach = (point - _cut->point) * _pixelsPerUnit;
            vertex.cut = {glm::dot(reach, _cut->firstNormal), glm::dot(reach, _cut->secondNormal), _cut->keepsEither};
        }
    }
    return quad;
}

PackedColor CanvasPainter::Tinted(const Color& color) const {
    const Vector3 own = {color.r, color.g, color.b};
    // The weights add up to 1, so greys stay as they are. Pure red at a saturation of 0.5 becomes
    // 0.65, 0.15, 0.15.
    const Vector3 shown = glm::mix(Vector3(glm::dot(own, {0.3f, 0.59f, 0.11f})), own, _state.saturation);
    return Pack(Color{shown.r, shown.g, shown.b, color.a} * _state.tint);
}

void CanvasPainter::Add(const CanvasQuad& quad, CanvasShader shader, const Texture* texture) {
    _list.Add(quad, shader, texture, _state.clip);
}

} // namespace fennick::inline engine
