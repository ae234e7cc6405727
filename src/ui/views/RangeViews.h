/*
 * Splits showing a current value and a limit into a public call that raises the events and a
 * protected hook that a derived view fills with its way of showing them.
 */
#pragma once

#include "engine/canvas/Text.h"
#include "engine/data/WiredEvent.h"
#include "ui/views/ViewBase.h"

namespace fennick::ui {

/// A value against its limit.
class RangeView : public ViewBase {
public:
    static void Describe(TypeBuilder<RangeView>& type);

    struct RangeViewEvents {
        static void Describe(TypeBuilder<RangeViewEvents>& type);

        WiredEvent<> _onValueChanged;
        /// Also when the value is beyond the limit.
        WiredEvent<> _onLimitReached;
    };

    void SetValues(float current, float limit);

protected:
    // SetValues calls this before it invokes the events, so listeners run after the view has been
    // updated.
    virtual void SetValuesInternal(float current, float limit) = 0;

private:
    RangeViewEvents _events;
};

/// "current/limit".
class RangeTextView final : public RangeView {
public:
    static void Describe(TypeBuilder<RangeTextView>& type);

private:
    void SetValuesInternal(float current, float limit) override;

    Handle<Text> _textComponent;
    std::string _separator = "/";
};

} // namespace fennick::ui
