/*
 * Shows whole numbers as text in three ways behind one base: written directly, counted up or down
 * frame by frame, or spawned as short-lived falling copies. The counting view keeps a current and
 * a target value that its routines share, so a change to either steers the routines already
 * running. The falling view keeps no value: each update makes a new text, starts its fade and
 * schedules its removal.
 */
#include "ui/views/Counters.h"

#include "engine/routines/Waits.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

#include <fmt/format.h>

namespace fennick::ui {

void CounterViewBase::Describe(TypeBuilder<CounterViewBase>& type) {
    type.Abstract()
        .Field("Prefix", &CounterViewBase::Prefix)
        .Field("Postfix", &CounterViewBase::Postfix)
        .Operation<int>("UpdateValue", [](CounterViewBase& view, const int& value) { view.UpdateValue(value); })
        .Operation<int>("UpdateValueInstantly",
                        [](CounterViewBase& view, const int& value) { view.UpdateValueInstantly(value); });
}

// The counting view does not use this, since it joins prefix and postfix to a number already
// formatted.
std::string CounterViewBase::PrepareValue(int value) const {
    return fmt::format("{}{}{}", Prefix, value, Postfix);
}

void DirectCounterView::Describe(TypeBuilder<DirectCounterView>& type) {
    type.Base<CounterViewBase>().Field("_target", &DirectCounterView::_target);
}

void DirectCounterView::UpdateValue(int value) {
    _target->SetText(fmt::format("{}", value));
}

void DigitalCounter::Describe(TypeBuilder<DigitalCounter>& type) {
    type.Base<CounterViewBase>()
        .Field("_target", &DigitalCounter::_target)
        .Field("_format", &DigitalCounter::_format)
        .Field("_step", &DigitalCounter::_step)
        .Field("_trimZeros", &DigitalCounter::_trimZeros)
        .Field("_currentValue", &DigitalCounter::_currentValue)
        .Field("_targetValue", &DigitalCounter::_targetValue)
        .Operation("Reset", &DigitalCounter::Reset);
}

void DigitalCounter::Reset() {
    _target = Owner().FindInChildren<Text>(Search::All);
}

void DigitalCounter::UpdateValueInstantly(int value) {
    // Making both values equal also ends any routine still stepping, as its loop runs only while
    // they differ.
    _currentValue = _targetValue = value;
    Show(value);
}

// Routines already running read the new target too and turn towards it. When the current value
// equals the target, the new routine ends at once and the text stays as it was.
void DigitalCounter::UpdateValue(int value) {
    _targetValue = value;
    StartRoutine(StepTowardsTarget());
}

Routine DigitalCounter::StepTowardsTarget() {
    while (_currentValue != _targetValue) {
        // The last step is cut short to land on the target: from 0 to 25 with a step of 10 the
        // text shows 10, 20, 25. This needs a step above zero; with zero the loop would never
        // reach its target.
        if (_currentValue < _targetValue) {
            _currentValue = _targetValue - _currentValue > _step ? _currentValue + _step : _targetValue;
        }
        if (_currentValue > _targetValue) {
            _currentValue = _currentValue - _targetValue > _step ? _currentValue - _step : _targetValue;
        }
        Show(_currentValue);
        co_await NextFrame();
    }
}

namespace {

/// A number in a format of digit placeholders: each '0' a digit written even when it leads, each '#' one written
/// only when it does not; other characters stand as they are, before and after the number.
std::string FormatNumber(int value, const std::string& format) {
    const auto first = format.find_first_of("0#");
    // Without a placeholder there is no place for the number, so the format is shown alone.
    if (first == std::string::npos) {
        return format;
    }
    const auto last = format.find_last_of("0#");
    const auto placeholders = std::string_view(format).substr(first, last - first + 1);
    const auto zeros = std::ranges::count(placeholders, '0');
    // Widened before negation, because the lowest int has no positive counterpart in int.
    const long long magnitude = value < 0 ? -static_cast<long long>(value) : value;
    // Zero starts with no digits, so "#" writes nothing for it, while "0" pads it to one digit.
    std::string digits = magnitude == 0 ? std::string() : fmt::format("{}", magnitude);
    if (static_cast<std::ptrdiff_t>(digits.size()) < zeros) {
        // With "000000", 42 has 2 digits against 6 zeros and gets 4 more, giving "000042". A
        // longer number such as 1234567 is not cut.
        digits.insert(0, zeros - digits.size(), '0');
    }
    return format.substr(0, first) + (value < 0 ? "-" : "") + digits + format.substr(last + 1);
}

} // namespace

void DigitalCounter::Show(int value) {
    std::string number = FormatNumber(value, _format);
    if (_trimZeros) {
        // Turns "000042" into "42". A number of zeros alone is erased whole, leaving prefix and
        // postfix, and "-000042" stays as it is because it starts with the sign.
        number.erase(0, number.find_first_not_of('0'));
    }
    _target->SetText(Prefix + number + Postfix);
}

void FallingText::Describe(TypeBuilder<FallingText>& type) {
    type.Field("_text", &FallingText::_text)
        .Field("_animator", &FallingText::_animator)
        .Field("_stateName", &FallingText::_stateName)
        .Operation("FadeOut", &FallingText::FadeOut);
}

void FallingText::SetText(const std::string& text) {
    _text->SetText(text);
}

void FallingText::SetColor(const Color& color) {
    _text->SetColor(color);
}

void FallingText::FadeOut() {
    _animator->Play(_stateName, 0, 0);
}

void FallingCounter::SpawnParameters::Ranges::Describe(TypeBuilder<Ranges>& type) {
    type.Field("x", &Ranges::x).Field("y", &Ranges::y).Field("z", &Ranges::z);
}

void FallingCounter::SpawnParameters::Describe(TypeBuilder<SpawnParameters>& type) {
    type.Field("template", &SpawnParameters::_template)
        .Field("spawnPoint", &SpawnParameters::spawnPoint)
        .Field("ranges", &SpawnParameters::ranges);
}

void FallingCounter::OptionalSettings::Describe(TypeBuilder<OptionalSettings>& type) {
    type.Field("color", &OptionalSettings::color);
}

void FallingCounter::Describe(TypeBuilder<FallingCounter>& type) {
    type.Base<CounterViewBase>()
        .Field("_duration", &FallingCounter::_duration)
        .Field("_spawn", &FallingCounter::_spawn)
        .Field("_optional", &FallingCounter::_optional);
}

float FallingCounter::Draw(const Vector2& range) {
    // The range holds its minimum in x and its maximum in y: for -1.5 to 1.5, a draw of 0.5 gives
    // -1.5 + 3 * 0.5 = 0.
    return range.x + (range.y - range.x) * _random.Value();
}

void FallingCounter::UpdateValue(int value) {
    const std::string text = PrepareValue(value);
    const auto& ranges = _spawn.ranges;
    // Drawn one by one, so that the order of the axes is fixed.
    const float x = Draw(ranges.x);
    const float y = Draw(ranges.y);
    const float z = Draw(ranges.z);
    const Vector3 position = _spawn.spawnPoint->Position() + Vector3(x, y, z);
    FallingText& copy = Instantiate(*_spawn._template, {.position = position});
    copy.SetText(text);
    copy.SetColor(_optional.color);
    copy.FadeOut();
    // Removal goes by `_duration` alone and does not wait for the fade, so a fade that takes
    // longer is cut off.
    DestroyAfter(copy.Owner(), _duration);
}

} // namespace fennick::ui
