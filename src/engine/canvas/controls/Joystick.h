#pragma once

#include "engine/canvas/CanvasPart.h"
#include "engine/canvas/Pointer.h"

namespace fennick::inline engine {

/// An on-screen stick. It is worked by a press anywhere on its object, and springs back when let go.
class Joystick final : public CanvasPart, public DragListener {
public:
    static void Describe(TypeBuilder<Joystick>& type);

    /// No longer than 1, which is the rim of the pad.
    Vector2 Direction() const { return glm::length(_lean) > _deadZone ? _lean : Vector2(); }
    float Horizontal() const { return Direction().x; }
    float Vertical() const { return Direction().y; }

private:
    void OnDisable() override { Lean({}); }
    bool DragsAtOnce() const override { return true; }
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent&) override { Lean({}); }

    const AnchoredRect& Pad() const { return _pad ? *_pad : GetRect(); }
    void Lean(const Vector2& lean);

    /// The disc that the knob moves in; without one, the object's own rectangle.
    Handle<AnchoredRect> _pad;
    /// Anchored to the centre of the pad.
    Handle<AnchoredRect> _knob;
    float _deadZone = 0.1f;

    Vector2 _lean;
};

} // namespace fennick::inline engine
