#pragma once

#include "engine/canvas/CanvasPart.h"
#include "engine/canvas/paint/Brush.h"
#include "engine/canvas/paint/CanvasDrawList.h"

namespace fennick::inline engine {

/// Turns shapes in one object's space into the quads of a draw list.
class CanvasPainter {
public:
    CanvasPainter(CanvasDrawList& list, const CanvasState& state, const SceneObject& object);

    /// False when nothing drawn here could be seen.
    bool IsVisible() const { return _state.tint.a > 0 && _pixelsPerUnit > 1e-4f; }

    /// Holds for all that is drawn after it.
    void SetCut(const std::optional<Cut>& cut) { _cut = cut; }

    void DrawBox(const RoundedBox& box, const Brush& brush, float rimWidth = 0, const Color& rimColor = {});

    /// Stretches the `source` fractions of the texture over `part` of the box.
    void DrawPicture(const RoundedBox& box, const Rect& part, const Texture* texture, const Rect& source,
                     const Brush& brush);

    void DrawGlyphs(const GlyphRun& run, const Brush& brush, float grow = 0, float blur = 0);

private:
    CanvasVertex BoxVertex(const RoundedBox& box, float rimWidth) const;
    CanvasQuad QuadOver(const Rect& area, const CanvasVertex& common, const Brush& brush, const Vector2& center = {},
                        const Rect& source = {}) const;
    PackedColor Tinted(const Color& color) const;
    void Add(const CanvasQuad& quad, CanvasShader shader, const Texture* texture = nullptr);

    CanvasDrawList& _list;
    const CanvasState& _state;
    ScreenMap _map;
    float _pixelsPerUnit;
    std::optional<Cut> _cut;
};

} // namespace fennick::inline engine
