/*
 * Lays out a string in the object's rectangle and paints its glyphs. `Measure` and `Paint` both go
 * through `Layout`, so the size taken from the text and the letters drawn follow the same style.
 */
#include "engine/canvas/Text.h"

#include "engine/data/TypeBuilder.h"

namespace fennick::inline engine {

void Text::Describe(TypeBuilder<Text>& type) {
    type.Base<Graphic>()
        .Field("text", &Text::_text)
        .Field("font", &Text::_font)
        .Field("size", &Text::_size)
        .Field("minSize", &Text::_minSize)
        .Field("align", &Text::_alignment)
        .Field("wrap", &Text::_wraps)
        .Field("lineHeight", &Text::_lineHeight)
        .Field("fitContent", &Text::_fitsContent)
        .Operation("SetText", &Text::SetText)
        .AfterRead([](Text& text) { Expect(text._size > 0 && text._minSize.value_or(1) > 0, "sizes above 0"); });
}

TextStyle Text::Style() const {
    // When the rectangle follows the text, the minimum equals the full size, so the letters do not
    // shrink to a rectangle that is about to change.
    return {_font, _size, _fitsContent ? _size : _minSize.value_or(_size), _alignment, _wraps, _lineHeight};
}

const TextLayout& Text::Layout() const {
    // Handed the current text, style and area on every call, so `SetText` has nothing to
    // invalidate.
    _layout.Update(_text, Style(), GetRect().Area());
    return _layout;
}

void Text::Measure() {
    if (_fitsContent) {
        // Wrapped text takes its width as given and sets the height, axis 1.
        const int axis = _wraps ? 1 : 0;
        Vector2 size = GetRect().Size();
        size[axis] = Layout().Bounds().Size()[axis];
        // Differences of a hundredth of a unit or less do not resize the rectangle again.
        if (std::abs(size[axis] - GetRect().Size()[axis]) > 0.01f) {
            GetRect().SetSize(size);
        }
    }
}

void Text::Paint(CanvasPainter& painter) const {
    const TextLayout& layout = Layout();
    PaintGlyphs(painter, layout.Run(), FaceBrush(layout.Bounds()));
}

} // namespace fennick::inline engine
