#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/text/TextLayout.h"

namespace fennick::inline engine {

/// A label in UTF-8. It lets the pointer through unless told otherwise.
class Text final : public Graphic {
public:
    static void Describe(TypeBuilder<Text>& type);

    Text() : Graphic(false) {}

    const std::string& GetText() const { return _text; }
    void SetText(const std::string& text) { _text = text; }

    TextStyle Style() const;

    /// The letters as they now stand in the object's space.
    const TextLayout& Layout() const;

private:
    void Measure() override;
    void Paint(CanvasPainter& painter) const override;

    std::string _text;
    Font _font = Font::Heavy;
    float _size = 16;
    std::optional<float> _minSize;
    Alignment _alignment = Alignment::Center;
    bool _wraps = false;
    float _lineHeight = 1.25f;
    /// The rectangle takes the text's width or, if that wraps, its height.
    bool _fitsContent = false;

    mutable TextLayout _layout;
};

} // namespace fennick::inline engine
