/*
 * Converts between a value from 0 to 1 and the place of a thumb on the bar. The thumb takes up
 * part of the bar, so the value covers just the travel that is left. Dragging goes through
 * `SetValue` and raises the event, while `Show` sets the value without it.
 */
#include "engine/canvas/controls/ScrollBar.h"

#include "engine/data/TypeBuilder.h"

namespace fennick::inline engine {

void ScrollBar::Describe(TypeBuilder<ScrollBar>& type) {
    type.Base<Control>()
        .Field("value", &ScrollBar::_value)
        .Field("thumbShare", &ScrollBar::_thumbShare)
        .Field("vertical", &ScrollBar::_isVertical)
        .Field("thumb", &ScrollBar::_thumb)
        .Field("ValueChanged", &ScrollBar::ValueChanged)
        .Operation("SetValue", &ScrollBar::SetValue);
}

void ScrollBar::SetValue(float value) {
    // Compared after clamping: at 1, setting 1.5 raises nothing.
    if (std::exchange(_value, Clamp01(value)) != Clamp01(value)) {
        ValueChanged.Invoke(_value);
    }
}

void ScrollBar::Show(float value, float thumbShare) {
    _value = Clamp01(value);
    // The thumb keeps at least a tenth of the bar, however long the content is.
    _thumbShare = std::clamp(thumbShare, 0.1f, 1.0f);
    Arrange();
}

void ScrollBar::Arrange() {
    if (_thumb) {
        Anchors anchors;
        // The flag serves as the axis, 0 for x and 1 for y. A value of 0.5 with a share of 0.2
        // puts the thumb from 0.4 to 0.6.
        anchors.min[_isVertical] = ThumbStart();
        anchors.max[_isVertical] = ThumbStart() + _thumbShare;
        _thumb->SetAnchors(anchors);
    }
}

void ScrollBar::OnDragBegin(const PointerEvent& event) {
    const float grip = Along(event.pressPosition).value_or(0) - ThumbStart();
    // A press beside the thumb takes hold of its middle, so the thumb jumps there.
    _grip = grip >= 0 && grip <= _thumbShare ? grip : _thumbShare / 2;
}

void ScrollBar::OnDrag(const PointerEvent& event) {
    // A thumb that fills the bar has no travel, and the division below would be by 0.
    if (const auto along = Along(event.position); along && IsUsable() && _thumbShare < 1) {
        SetValue((*along - _grip) / (1 - _thumbShare));
    }
}

std::optional<float> ScrollBar::Along(const Vector2& point) const {
    const Rect bar = GetRect().Area();
    const auto local = GetRect().FromScreen(point);
    return local ? std::optional(InverseLerp(bar.min[_isVertical], bar.max[_isVertical], (*local)[_isVertical]))
                 : std::nullopt;
}

} // namespace fennick::inline engine
