#pragma once

#include "engine/canvas/controls/Control.h"
#include "engine/data/WiredEvent.h"

namespace fennick::inline engine {

/// A thumb that slides along the bar. Its value runs from 0 at the left or bottom to 1.
class ScrollBar final : public Control, public DragListener {
public:
    static void Describe(TypeBuilder<ScrollBar>& type);

    ScrollBar() : Control(1, {0.88f, 0.88f, 0.88f, 1}) {}

    float Value() const { return _value; }
    void SetValue(float value);

    /// Follows a view without raising `ValueChanged`. `thumbShare` is the fraction of the bar that the thumb covers.
    void Show(float value, float thumbShare);

    bool IsVertical() const { return _isVertical; }

    WiredEvent<float> ValueChanged;

private:
    void Arrange() override;
    bool DragsAtOnce() const override { return true; }
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    /// How far along the bar a screen point is, as a fraction.
    std::optional<float> Along(const Vector2& point) const;
    float ThumbStart() const { return _value * (1 - _thumbShare); }

    float _value = 0;
    float _thumbShare = 0.2f;
    bool _isVertical = false;
    Handle<AnchoredRect> _thumb;

    /// From the thumb's start to where it is held.
    float _grip = 0;
};

} // namespace fennick::inline engine
