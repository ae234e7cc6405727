#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/data/WiredEvent.h"
#include "engine/tween/Tween.h"
#include "ui/views/ViewBase.h"

namespace fennick::ui {

/// A view of a fraction between 0 and 1.
class FloatView : public ViewBase {
public:
    static void Describe(TypeBuilder<FloatView>& type);

    struct FloatViewEvents {
        static void Describe(TypeBuilder<FloatViewEvents>& type);

        WiredEvent<> _onValueChanged;
    };

    /// Shows the value once it has been brought into 0..1.
    virtual void SetValue(float value);
    virtual void Clear() { SetValue(0); }

protected:
    virtual void InternalSetValue(float value) = 0;
    virtual void OnValueChanged(float value);
    /// Clamps to 0..1; what is not a number, such as 0 out of 0, counts as 0.
    virtual float NormalizeValue(float value);

    FloatViewEvents Events;
};

/// A fraction view that can show its value the other way round.
class DirectionalFloatView : public FloatView {
public:
    static void Describe(TypeBuilder<DirectionalFloatView>& type);

    void ChangeDirection() { _invertDirection = !_invertDirection; }

protected:
    /// Shows 1 - v where the direction is inverted.
    float NormalizeValue(float value) override;

private:
    bool _invertDirection = false;
};

/// The fraction as a number.
class FloatTextView final : public FloatView {
public:
    static void Describe(TypeBuilder<FloatTextView>& type);

private:
    void InternalSetValue(float value) override;

    Handle<Text> _textComponent;
};

/// The fraction as a percentage.
class PercentageView final : public FloatView {
public:
    static void Describe(TypeBuilder<PercentageView>& type);

    void Reset();

private:
    void InternalSetValue(float value) override;

    Handle<Text> _textComponent;
    std::string _postfix = "%";
};

/// The fraction as the fill of an image. It hides itself once full, and tells its wiring nothing.
class ImageFillView : public DirectionalFloatView {
public:
    static void Describe(TypeBuilder<ImageFillView>& type);

    void Clear() override;
    void Reset();

    Handle<Image> FillingImage;

protected:
    void OnCreate() override { Prepare(); }
    virtual void Prepare();
    void InternalSetValue(float value) override;
    void OnValueChanged(float value) override;
};

/// Fills round the centre.
class CircleFillView : public ImageFillView {
public:
    static void Describe(TypeBuilder<CircleFillView>& type);

protected:
    void Prepare() override;
};

/// Fills over half a turn.
class SemicircleFillView final : public CircleFillView {
public:
    static void Describe(TypeBuilder<SemicircleFillView>& type);

protected:
    void Prepare() override;
};

/// Moves its fill towards each new value over time.
class TweenImageFillView final : public ImageFillView {
public:
    static void Describe(TypeBuilder<TweenImageFillView>& type);

    void SetValue(float value) override { SetValue(value, _duration, {}); }
    void SetValue(float value, Callback onComplete) { SetValue(value, _duration, std::move(onComplete)); }

    /// The value goes to the fill as it is: the image bounds it.
    void SetValue(float value, float duration, Callback onComplete);
    void SetValueInstantly(float value);

private:
    void OnDestroy() override { _fillingTween.Kill(); }

    float _duration = 0.3f;
    Ease _ease = Ease::OutQuad;
    Tween _fillingTween;
};

/// The fraction as a slider's value.
class SliderView final : public DirectionalFloatView {
public:
    static void Describe(TypeBuilder<SliderView>& type);

    void Reset();

private:
    void InternalSetValue(float value) override;

    Handle<Slider> _slider;
};

/// A needle on a half dial: at 0 it leans `_maximumAngle` one way of where it began, at 1 as far the other.
class SemicircleWithArrowView final : public DirectionalFloatView {
public:
    static void Describe(TypeBuilder<SemicircleWithArrowView>& type);

private:
    void OnCreate() override;
    void InternalSetValue(float value) override;

    Handle<Transform> _arrow;
    float _maximumAngle = 90;
    Vector3 _initialAngles;
};

} // namespace fennick::ui
