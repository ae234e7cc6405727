/*
 * Pairs a value with its limit: the base class fixes the order of display and events, and the text
 * view supplies the display as one joined string.
 */
#include "ui/views/RangeViews.h"

#include <fmt/format.h>

namespace fennick::ui {

void RangeView::RangeViewEvents::Describe(TypeBuilder<RangeViewEvents>& type) {
    type.Field("_onValueChanged", &RangeViewEvents::_onValueChanged)
        .Field("_onLimitReached", &RangeViewEvents::_onLimitReached);
}

void RangeView::Describe(TypeBuilder<RangeView>& type) {
    type.Base<ViewBase>().Abstract().Field("_events", &RangeView::_events);
}

void RangeView::SetValues(float current, float limit) {
    SetValuesInternal(current, limit);
    _events._onValueChanged.Invoke();
    // True on each call at or past the limit, not just on the first: 5 of 5 and then 6 of 5 invoke
    // the event twice.
    if (current >= limit) {
        _events._onLimitReached.Invoke();
    }
}

void RangeTextView::Describe(TypeBuilder<RangeTextView>& type) {
    type.Base<RangeView>()
        .Field("_textComponent", &RangeTextView::_textComponent)
        .Field("_separator", &RangeTextView::_separator);
}

void RangeTextView::SetValuesInternal(float current, float limit) {
    _textComponent->SetText(fmt::format("{}{}{}", current, _separator, limit));
}

} // namespace fennick::ui
