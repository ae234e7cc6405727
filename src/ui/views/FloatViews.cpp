/*
 * Shows a fraction from 0 to 1 as text, percentage, image fill, slider or arrow. SetValue is the
 * common path: it normalizes the input, hands the result to the view's InternalSetValue and then
 * calls OnValueChanged. Directional views can mirror the value during normalizing, so what they
 * draw and report is already mirrored. The tweened fill has its own timed SetValue and an instant
 * variant, which set the image without that normalizing step.
 */
#include "ui/views/FloatViews.h"

#include "engine/math/Rotations.h"
#include "engine/math/Scalars.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Fades.h"

#include <fmt/format.h>

#include <cmath>

namespace fennick::ui {

void FloatView::FloatViewEvents::Describe(TypeBuilder<FloatViewEvents>& type) {
    type.Field("_onValueChanged", &FloatViewEvents::_onValueChanged);
}

void FloatView::Describe(TypeBuilder<FloatView>& type) {
    type.Base<ViewBase>()
        .Abstract()
        .Field("Events", &FloatView::Events)
        .Operation<float>("SetValue", [](FloatView& view, const float& value) { view.SetValue(value); })
        .Operation("Clear", [](FloatView& view) { view.Clear(); });
}

void FloatView::SetValue(float value) {
    const float normalized = NormalizeValue(value);
    InternalSetValue(normalized);
    OnValueChanged(normalized);
}

// The event carries no value and is raised on each call, even when the value is the same as
// before.
void FloatView::OnValueChanged(float) {
    Events._onValueChanged.Invoke();
}

float FloatView::NormalizeValue(float value) {
    // NaN is caught first because it compares false with both bounds and would pass through the
    // clamp. Infinities end at 0 or 1.
    return std::isnan(value) ? 0 : std::clamp(value, 0.0f, 1.0f);
}

void DirectionalFloatView::Describe(TypeBuilder<DirectionalFloatView>& type) {
    type.Base<FloatView>()
        .Abstract()
        .Field("_invertDirection", &DirectionalFloatView::_invertDirection)
        .Operation("ChangeDirection", &DirectionalFloatView::ChangeDirection);
}

float DirectionalFloatView::NormalizeValue(float value) {
    // Mirrors before clamping: 0.25 becomes 0.75, and 1.5 becomes -0.5 and then 0. NaN stays NaN
    // through the subtraction, so it gives 0 in either direction.
    return FloatView::NormalizeValue(_invertDirection ? 1 - value : value);
}

void FloatTextView::Describe(TypeBuilder<FloatTextView>& type) {
    type.Base<FloatView>().Field("_textComponent", &FloatTextView::_textComponent);
}

void FloatTextView::InternalSetValue(float value) {
    _textComponent->SetText(fmt::format("{}", value));
}

void PercentageView::Describe(TypeBuilder<PercentageView>& type) {
    type.Base<FloatView>()
        .Field("_textComponent", &PercentageView::_textComponent)
        .Field("_postfix", &PercentageView::_postfix)
        .Operation("Reset", &PercentageView::Reset);
}

void PercentageView::Reset() {
    _textComponent = Owner().FindInChildren<Text>(Search::All);
}

void PercentageView::InternalSetValue(float value) {
    // Not rounded to whole percents: 0.125 is written as 12.5 and the postfix.
    _textComponent->SetText(fmt::format("{}{}", value * 100, _postfix));
}

void ImageFillView::Describe(TypeBuilder<ImageFillView>& type) {
    type.Base<DirectionalFloatView>()
        .Field("FillingImage", &ImageFillView::FillingImage)
        .Operation("Reset", &ImageFillView::Reset);
}

void ImageFillView::Reset() {
    FillingImage = Owner().FindInChildren<Image>(Search::All);
}

void ImageFillView::Prepare() {
    // Gives a fill method only to an image that has none, so one set in data is kept.
    if (FillingImage && FillingImage->GetFillMethod() == FillMethod::None) {
        FillingImage->SetFillMethod(FillMethod::Horizontal);
    }
}

void ImageFillView::Clear() {
    FillingImage->SetFillAmount(0);
    SetValue(0);
}

void ImageFillView::InternalSetValue(float value) {
    FillingImage->SetFillAmount(value);
}

void ImageFillView::OnValueChanged(float value) {
    // A full image disables the view; the approximate test allows for float rounding. After
    // SetValue the value is already mirrored, so with an inverted direction an input of 0 arrives
    // here as 1.
    if (Approximately(value, 1)) {
        Disable();
    }
}

void CircleFillView::Describe(TypeBuilder<CircleFillView>& type) {
    type.Base<ImageFillView>();
}

void CircleFillView::Prepare() {
    if (FillingImage) {
        // Set whatever the image had before, unlike in the base view.
        FillingImage->SetFillMethod(FillMethod::Radial360);
    }
}

void SemicircleFillView::Describe(TypeBuilder<SemicircleFillView>& type) {
    type.Base<CircleFillView>();
}

void SemicircleFillView::Prepare() {
    if (FillingImage) {
        FillingImage->SetFillMethod(FillMethod::Radial180);
    }
}

void TweenImageFillView::Describe(TypeBuilder<TweenImageFillView>& type) {
    type.Base<ImageFillView>()
        .Field("_duration", &TweenImageFillView::_duration)
        .Field("_ease", &TweenImageFillView::_ease)
        .Operation("SetValueInstantly", &TweenImageFillView::SetValueInstantly);
}

void TweenImageFillView::SetValue(float value, float duration, Callback onComplete) {
    // Ends the former tween first, so that two do not drive the same fill at once.
    _fillingTween.Kill();
    _fillingTween = TweenFill(*FillingImage, value, duration)
                        .WithEase(_ease)
                        .Then({this, [this, value, onComplete = std::move(onComplete)] {
                                   // Runs only when the tween is done, so a view filled to 1 stays
                                   // enabled while it fills. The caller's callback comes after it,
                                   // when the view may already be disabled.
                                   OnValueChanged(value);
                                   if (onComplete) {
                                       onComplete();
                                   }
                               }});
}

void TweenImageFillView::SetValueInstantly(float value) {
    FillingImage->SetFillAmount(value);
    OnValueChanged(value);
}

void SliderView::Describe(TypeBuilder<SliderView>& type) {
    type.Base<DirectionalFloatView>().Field("_slider", &SliderView::_slider).Operation("Reset", &SliderView::Reset);
}

void SliderView::Reset() {
    _slider = Owner().FindInChildren<Slider>(Search::All);
}

void SliderView::InternalSetValue(float value) {
    _slider->SetValue(value);
}

void SemicircleWithArrowView::Describe(TypeBuilder<SemicircleWithArrowView>& type) {
    type.Base<DirectionalFloatView>()
        .Field("_arrow", &SemicircleWithArrowView::_arrow)
        .Field("_maximumAngle", &SemicircleWithArrowView::_maximumAngle);
}

void SemicircleWithArrowView::OnCreate() {
    // The resting angle is the middle of the swing, so it has to be read before the first value
    // turns the arrow.
    _initialAngles = ToEuler(_arrow->LocalRotation());
}

void SemicircleWithArrowView::InternalSetValue(float value) {
    Vector3 angles = ToEuler(_arrow->LocalRotation());
    // With a maximum of 90 and a resting angle of 10, value 0 gives 100, 0.5 gives 10 and 1 gives
    // -80. Working from the stored angle rather than the current one keeps repeated calls from
    // adding up; x and y stay as they are.
    angles.z = Lerp(_maximumAngle + _initialAngles.z, _initialAngles.z - _maximumAngle, value);
    _arrow->SetLocalRotation(FromEuler(angles));
}

} // namespace fennick::ui
