#pragma once

#include "engine/canvas/CanvasPart.h"
#include "engine/canvas/Pointer.h"

namespace fennick::inline engine {

class ScrollBar;

/// A window on a larger child, which is dragged along one axis. It coasts when flung and springs back from beyond
/// its ends, in unscaled time. What lies outside the window's upright box on the screen is neither drawn nor hit.
class ScrollView : public CanvasPart, public DragListener {
public:
    static void Describe(TypeBuilder<ScrollView>& type);

    ScrollView() : ScrollView(true) {}

    /// From 0, with the content's left or bottom end in view, to 1. It starts at the left, or at the top.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);

    bool IsVertical() const { return _isVertical; }

protected:
    explicit ScrollView(bool isVertical) : _isVertical(isVertical) {}

    void Arrange() override;
    void OnDragEnd(const PointerEvent&) override;

    /// Where the view is drawn to while nobody holds it, if anywhere.
    virtual std::optional<float> RestingOffset() const;

    AnchoredRect& Content() const { return *_content; }
    float ViewLength() const { return GetRect().Size()[_isVertical]; }

    /// How far it has scrolled from its start, in units.
    float Offset() const { return _offset; }
    float Speed() const { return _speed; }
    void JumpTo(float offset);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void Affect(CanvasState& state) const override;
    bool Catches(const Vector2& point) const override { return GetRect().Area().Contains(point); }
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    float Range() const;
    float Along(const Vector2& screenPoint) const;

    Handle<AnchoredRect> _content;
    Handle<ScrollBar> _scrollBar;
    bool _isVertical;

    float _offset = 0;
    float _speed = 0;
    /// While it is held: the offset, less how far along the pointer is.
    std::optional<float> _grip;
};

} // namespace fennick::inline engine
