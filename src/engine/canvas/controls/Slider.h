#pragma once

#include "engine/canvas/controls/Control.h"
#include "engine/data/WiredEvent.h"

namespace fennick::inline engine {

class Image;

/// A value between two limits, set by dragging from left to right. The knob travels the width of its parent.
class Slider final : public Control, public DragListener {
public:
    static void Describe(TypeBuilder<Slider>& type);

    Slider() : Control(1, Color::White()) {}

    float Value() const { return std::clamp(_value, _min, _max); }
    void SetValue(float value);

    WiredEvent<float> ValueChanged;

private:
    void Arrange() override;
    bool DragsAtOnce() const override { return true; }
    void OnDrag(const PointerEvent& event) override;

    float _value = 0;
    float _min = 0;
    float _max = 1;
    Handle<Image> _fill;
    Handle<AnchoredRect> _knob;
};

} // namespace fennick::inline engine
