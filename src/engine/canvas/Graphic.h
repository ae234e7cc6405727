#pragma once

#include "engine/canvas/CanvasPart.h"
#include "engine/canvas/paint/Brush.h"

namespace fennick::inline engine {

/// Multiplies a graphic's colour: from the top down, or from the left.
struct Shading {
    static void Describe(TypeBuilder<Shading>& type);

    Color from = Color::White();
    Color to = Color::White();
    bool horizontal = false;
};

/// Inside the edge of a shape, and outside that of a letter or icon.
struct Outline {
    static void Describe(TypeBuilder<Outline>& type);

    float width = 0;
    Color color;
};

struct DropShadow {
    static void Describe(TypeBuilder<DropShadow>& type);

    Color color = {0, 0, 0, 0.35f};
    Vector2 offset = {0, -2};
    float blur = 0;
};

/// Base of what is seen on a canvas.
class Graphic : public CanvasPart {
public:
    static void Describe(TypeBuilder<Graphic>& type);

    /// Its alpha fades the outline and the shadow too.
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }

    /// Whether the pointer stops at its rectangle, however transparent it is.
    bool BlocksPointer() const { return _blocksPointer; }
    void SetBlocksPointer(bool blocks) { _blocksPointer = blocks; }

    /// A hidden outline is drawn as none, and keeps its width and colour for when it is shown again.
    bool IsOutlineShown() const { return _isOutlineShown; }
    void SetOutlineShown(bool isShown) { _isOutlineShown = isShown; }

    /// The outline as drawn: none while it is hidden.
    const Outline& GetOutline() const { return _isOutlineShown ? _outline : NoOutline; }
    const Shading& Gradient() const { return _gradient; }

    /// How far outside its rectangle it still catches the pointer.
    float Reach() const { return _reach; }

protected:
    explicit Graphic(bool blocksPointer) : _blocksPointer(blocksPointer) {}

    Brush FaceBrush(const Rect& span, const Color& tint = Color::White()) const;
    Color Faded(const Color& color) const { return color.WithAlpha(color.a * _color.a); }
    const std::optional<DropShadow>& Shadow() const { return _shadow; }

    /// Draws the shadows of all, then the outlines, then the faces, so that none spoils its neighbour.
    void PaintGlyphs(CanvasPainter& painter, const GlyphRun& run, const Brush& face) const;

private:
    bool Catches(const Vector2& point) const override;

    static inline const Outline NoOutline;

    Color _color = Color::White();
    Shading _gradient;
    Outline _outline;
    bool _isOutlineShown = true;
    std::optional<DropShadow> _shadow;
    bool _blocksPointer;
    float _reach = 0;
};

} // namespace fennick::inline engine
