/*
 * Breaks a text into lines, shrinks it until it fits and places its glyphs. Advances are kept in
 * ems, so a new size only changes the room they are measured against, and Break can run again
 * without asking the font.
 */
#include "engine/canvas/text/TextLayout.h"

#include "engine/canvas/text/Fonts.h"
#include "engine/canvas/text/Utf8.h"

namespace fennick::inline engine {
namespace {

constexpr float ShrinkStep = 0.96f;
constexpr float Slack = 1e-3f;

} // namespace

void TextLayout::Update(std::string_view text, const TextStyle& style, const Rect& area) {
    // Break leaves at least one line even for an empty text, so having none means that nothing has
    // been laid out yet.
    if (!_lines.empty() && text == _text && style == _style && area == _area) {
        return;
    }
    _text = text;
    _style = style;
    _area = area;

    _glyphs.clear();
    _advances.clear();
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t code = ReadUtf8(text, offset);
        _glyphs.push_back({code});
        _advances.push_back(code < ' ' ? 0 : Fonts::Get().Advance(style.font, code));
    }
    _size = style.size;
    // Fits also breaks the lines, and runs once more after the last change of size, so the lines
    // match the size that Place uses.
    while (!Fits() && _size > style.minSize) {
        _size = std::max(_size * ShrinkStep, style.minSize);
    }
    Place();
}

bool TextLayout::Break(float maxWidth) {
    _lines.clear();
    bool keptWords = true;
    for (std::size_t start = 0;; start = _lines.back().end) {
        Line line = {start};
        std::optional<Line> atLastSpace;
        bool isLast = true;
        for (float pen = 0; line.end < _glyphs.size();) {
            const char32_t code = _glyphs[line.end].code;
            pen += _advances[line.end];
            // Spaces may hang over the edge, and the first glyph of a line is taken however narrow
            // the room, or the loop would never advance. With advances of 1 and a width of 5, "ab
            // cdef" overflows at the e and goes back to just after the space.
            if (code > ' ' && pen > maxWidth + Slack && line.end > start) {
                keptWords = keptWords && atLastSpace;
                line = atLastSpace.value_or(line);
                isLast = false;
                break;
            }
            ++line.end;
            if (code == '\n') {
                isLast = false;
                break;
            }
            if (code == ' ') {
                atLastSpace = line;
            } else {
                line.width = pen;
            }
        }
        _lines.push_back(line);
        if (isLast) {
            return keptWords;
        }
    }
}

bool TextLayout::Fits() {
    const Vector2 room = _area.Size() / _size;
    const bool keptWords = Break(_style.wraps ? room.x : Infinity);
    // The space above the first line and below the last may hang out.
    const float height = static_cast<float>(_lines.size() - 1) * _style.lineHeight + 1;
    return keptWords && WidestLine() <= room.x + Slack && height <= room.y + Slack;
}

float TextLayout::WidestLine() const {
    return std::ranges::max(_lines, {}, &Line::width).width;
}

void TextLayout::Place() {
    const Vector2 align = ToFraction(_style.alignment);
    const Vector2 anchor = PointIn(_area, align) / _size;
    const Vector2 block = {WidestLine(), static_cast<float>(_lines.size()) * _style.lineHeight};
    const Vector2 corner = anchor - block * align;
    _bounds = {corner * _size, (corner + block) * _size};

    // The middle of a capital, not the baseline, sits halfway up the line. Heights rise, so later
    // lines have lower baselines.
    float baseline = corner.y + block.y - _style.lineHeight / 2 - Fonts::Get().Middle(_style.font);
    std::size_t next = 0;
    for (const Line& line : _lines) {
        for (float pen = anchor.x - line.width * align.x; next < line.end; pen += _advances[next++]) {
            _glyphs[next].position = {pen, baseline};
        }
        baseline -= _style.lineHeight;
    }
}

} // namespace fennick::inline engine
