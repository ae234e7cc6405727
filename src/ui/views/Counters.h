#pragma once

#include "engine/animation/Animator.h"
#include "engine/canvas/Text.h"
#include "engine/math/Random.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Transform.h"

namespace fennick::ui {

/// Shows a whole number, at once or on its way there.
class CounterViewBase : public Component {
public:
    static void Describe(TypeBuilder<CounterViewBase>& type);

    virtual void UpdateValue(int value) = 0;
    virtual void UpdateValueInstantly(int value) = 0;

protected:
    std::string PrepareValue(int value) const;

    std::string Prefix;
    std::string Postfix;
};

/// The number as it is, without prefix or postfix, at once either way.
class DirectCounterView final : public CounterViewBase {
public:
    static void Describe(TypeBuilder<DirectCounterView>& type);

    void UpdateValue(int value) override;
    void UpdateValueInstantly(int value) override { UpdateValue(value); }

private:
    Handle<Text> _target;
};

/// Counts towards its target one step a frame, shown with leading zeros.
class DigitalCounter final : public CounterViewBase {
public:
    static void Describe(TypeBuilder<DigitalCounter>& type);

    /// Each call starts stepping of its own, so that two in one frame step twice as fast.
    void UpdateValue(int value) override;
    void UpdateValueInstantly(int value) override;
    void Reset();

    int CurrentValue() const { return _currentValue; }

private:
    Routine StepTowardsTarget();
    void Show(int value);

    Handle<Text> _target;
    /// Each '0' is a digit that is always written.
    std::string _format = "000000";
    int _step = 1;
    bool _trimZeros = false;
    int _currentValue = 0;
    int _targetValue = 0;
};

/// A text that fades out as its animator plays it.
class FallingText final : public Component {
public:
    static void Describe(TypeBuilder<FallingText>& type);

    void SetText(const std::string& text);
    void SetColor(const Color& color);

    /// Plays the fade from its start.
    void FadeOut();

private:
    Handle<Text> _text;
    Handle<Animator> _animator;
    std::string _stateName = "text_fade";
};

/// Shows each new value as a short-lived text near a point.
class FallingCounter final : public CounterViewBase {
public:
    static void Describe(TypeBuilder<FallingCounter>& type);

    struct SpawnParameters {
        static void Describe(TypeBuilder<SpawnParameters>& type);

        /// A minimum and a maximum for each axis, both possible.
        struct Ranges {
            static void Describe(TypeBuilder<Ranges>& type);

            Vector2 x{-1.5f, 1.5f};
            Vector2 y{0, 0.5f};
            Vector2 z{-1.5f, 1.5f};
        };

        Asset<FallingText> _template;
        Handle<Transform> spawnPoint;
        Ranges ranges;
    };

    struct OptionalSettings {
        static void Describe(TypeBuilder<OptionalSettings>& type);

        Color color = Color::White();
    };

    void UpdateValue(int value) override;
    /// Shows nothing.
    void UpdateValueInstantly(int) override {}

private:
    float Draw(const Vector2& range);

    float _duration = 0.7f;
    SpawnParameters _spawn;
    OptionalSettings _optional;
    /// Only for show, so it keeps the battle's draws as they are.
    Random _random;
};

} // namespace fennick::ui
