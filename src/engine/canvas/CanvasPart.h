#pragma once

#include "engine/canvas/AnchoredRect.h"
#include "engine/canvas/ScreenMap.h"
#include "engine/math/Color.h"

namespace fennick::inline engine {

class CanvasPainter;

/// What an interface object hands down to everything below it.
struct CanvasState {
    Matrix4 worldToScreen;
    /// In pixels. Nothing outside it is drawn or hit.
    Rect clip;
    bool blocksPointer = true;

    // For the eye only: a pressed button must not shrink away from under the finger.
    Color tint = Color::White();
    float saturation = 1;
    glm::mat3 warp;
};

/// Base of the components that take part in laying out, drawing or hit-testing a canvas. Its hooks reach the enabled
/// parts of active objects, and must not change the hierarchy.
class CanvasPart : public Component {
public:
    static void Describe(TypeBuilder<CanvasPart>& type);

    AnchoredRect& GetRect() const;

    /// Sizes the object to what it holds. Children come first.
    virtual void Measure() {}

    /// Places what it holds. Parents come first.
    virtual void Arrange() {}

    /// Changes what the object and all below it inherit.
    virtual void Affect(CanvasState&) const {}

    virtual void Paint(CanvasPainter&) const {}

    /// Whether a pointer at that point of the object's space stops here.
    virtual bool Catches(const Vector2&) const { return false; }

protected:
    CanvasPart() = default;
};

/// Brings every rectangle from `object` down up to date now, and not only before the frame is drawn.
void LayOut(SceneObject& object);

} // namespace fennick::inline engine
