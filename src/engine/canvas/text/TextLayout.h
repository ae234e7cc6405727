#pragma once

#include "engine/canvas/Anchors.h"
#include "engine/canvas/text/Font.h"

#include <string>
#include <vector>

namespace fennick::inline engine {

struct TextStyle {
    Font font = Font::Bold;
    float size = 16;
    /// A text that does not fit shrinks, but no further than this.
    float minSize = 16;
    Alignment alignment = Alignment::Center;
    bool wraps = false;
    /// In ems.
    float lineHeight = 1.25f;

    bool operator==(const TextStyle&) const = default;
};

/// A text broken into lines and placed in a rectangle.
class TextLayout {
public:
    /// Does nothing when all is as it was the last time.
    void Update(std::string_view text, const TextStyle& style, const Rect& area);

    /// One glyph for each character, at the size that the text came to.
    GlyphRun Run() const { return {_style.font, _glyphs, {}, _size}; }

    int LineCount() const { return static_cast<int>(_lines.size()); }

    /// Round the lines. It may reach outside the area.
    const Rect& Bounds() const { return _bounds; }

private:
    struct Line {
        std::size_t end = 0;
        /// In ems, without the spaces it ends in.
        float width = 0;
    };

    /// Gives false when a word had to be split.
    bool Break(float maxWidth);
    bool Fits();
    float WidestLine() const;
    void Place();

    std::string _text;
    TextStyle _style;
    Rect _area;

    std::vector<PlacedGlyph> _glyphs;
    std::vector<float> _advances;
    std::vector<Line> _lines;
    float _size = 0;
    Rect _bounds;
};

} // namespace fennick::inline engine
