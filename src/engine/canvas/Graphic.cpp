/*
 * Holds what graphics have in common: their description, the brush for the face, the drawing of
 * glyphs and the pointer test. The full colour goes into the face through `FaceBrush`, while the
 * shadow and outline of glyphs take only its alpha, through `Faded`.
 */
#include "engine/canvas/Graphic.h"

#include "engine/canvas/paint/CanvasPainter.h"
#include "engine/data/TypeBuilder.h"

namespace fennick::inline engine {

void Shading::Describe(TypeBuilder<Shading>& type) {
    type.Field("from", &Shading::from).Field("to", &Shading::to).Field("horizontal", &Shading::horizontal);
}

void Outline::Describe(TypeBuilder<Outline>& type) {
    type.Field("width", &Outline::width).Field("color", &Outline::color);
}

void DropShadow::Describe(TypeBuilder<DropShadow>& type) {
    type.Field("color", &DropShadow::color).Field("offset", &DropShadow::offset).Field("blur", &DropShadow::blur);
}

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    type.Base<CanvasPart>()
        .Field("color", &Graphic::_color)
        .Field("gradient", &Graphic::_gradient)
        .Field("outline", &Graphic::_outline)
        .Field("outlineShown", &Graphic::_isOutlineShown)
        .Field("shadow", &Graphic::_shadow)
        .Field("blocksPointer", &Graphic::_blocksPointer)
        .Field("reach", &Graphic::_reach)
        .Operation("SetColor", &Graphic::SetColor)
        .Operation("SetBlocksPointer", &Graphic::SetBlocksPointer)
        .Operation("SetOutlineShown", &Graphic::SetOutlineShown);
}

Brush Graphic::FaceBrush(const Rect& span, const Color& tint) const {
    const Color color = _color * tint;
    const Vector2 start = {span.min.x, span.max.y};
    // For a span from (0, 0) to (100, 40) the gradient starts at (0, 40). It ends at (100, 40)
    // when horizontal and at (0, 0) otherwise.
    const Vector2 end = _gradient.horizontal ? span.max : span.min;
    return {color * _gradient.from, color * _gradient.to, start, end};
}

void Graphic::PaintGlyphs(CanvasPainter& painter, const GlyphRun& run, const Brush& face) const {
    if (_shadow) {
        GlyphRun shadow = run;
        shadow.origin += _shadow->offset;
        // The shadow gets the outline's width as well, so that it matches the letters with their
        // outline on. A hidden outline has width 0.
        painter.DrawGlyphs(shadow, Faded(_shadow->color), GetOutline().width, _shadow->blur);
    }
    if (GetOutline().width > 0) {
        painter.DrawGlyphs(run, Faded(GetOutline().color), GetOutline().width);
    }
    painter.DrawGlyphs(run, face);
}

bool Graphic::Catches(const Vector2& point) const {
    // The reach is added on all four sides: with 10, a rectangle of 100 by 40 catches over 120 by
    // 60. A colour with no alpha changes nothing here.
    return _blocksPointer && Grown(GetRect().Area(), Vector2(_reach)).Contains(point);
}

} // namespace fennick::inline engine
