/*
 * Turns a drag into a number between two limits and shows it through a fill and a knob. OnDrag
 * hands the new number to SetValue, which reports real changes, and Arrange derives the fill's
 * amount and the knob's anchors from the stored value.
 */
#include "engine/canvas/controls/Slider.h"

#include "engine/canvas/Image.h"
#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace fennick::inline engine {

void Slider::Describe(TypeBuilder<Slider>& type) {
    type.Base<Control>()
        .Field("value", &Slider::_value)
        .Field("min", &Slider::_min)
        .Field("max", &Slider::_max)
        .Field("fill", &Slider::_fill)
        .Field("knob", &Slider::_knob)
        .Field("ValueChanged", &Slider::ValueChanged)
        .Operation("SetValue", &Slider::SetValue)
        .AfterRead([](Slider& slider) { Expect(slider._min <= slider._max, "min no greater than max"); });
}

void Slider::SetValue(float value) {
    const float before = Value();
    // The number is stored as given and Value() clamps it, so with limits 0 and 1 a step from 1 to
    // 3 raises no event. NaN would pass through the clamp and differ from everything, so it
    // becomes the minimum.
    _value = std::isnan(value) ? _min : value;
    if (Value() != before) {
        ValueChanged.Invoke(Value());
    }
}

void Slider::Arrange() {
    const float fraction = InverseLerp(_min, _max, _value);
    if (_fill) {
        _fill->SetFillMethod(FillMethod::Horizontal);
        _fill->SetFillAmount(fraction);
    }
    if (_knob) {
        _knob->SetAnchors({{fraction, _knob->AnchorMin().y}, {fraction, _knob->AnchorMax().y}});
    }
}

void Slider::OnDrag(const PointerEvent& event) {
    // The knob's anchors are fractions of its parent, so the pointer is measured across that same
    // width.
    const AnchoredRect& track = _knob ? _knob->Owner().Parent()->Require<AnchoredRect>() : GetRect();
    if (const auto point = track.FromScreen(event.position); point && IsUsable()) {
        SetValue(Lerp(_min, _max, InverseLerp(track.Area().min.x, track.Area().max.x, point->x)));
    }
}

} // namespace fennick::inline engine
