/*
 * Describes three concrete channel assets to the data layer, each with an "Invoke" operation that
 * needs no argument.
 */
#include "events/gameevents/GameEvent.h"

namespace fennick::events {

void VoidEvent::Describe(TypeBuilder<VoidEvent>& type) {
    type.Base<GameEventBase>().Operation("Invoke", [](const VoidEvent& event) { event.Invoke(); });
}

void IntEvent::Describe(TypeBuilder<IntEvent>& type) {
    // `Invoke` is overloaded, so the lambda selects the one without parameters, which raises the
    // stored `_value`, 0 unless data sets it.
    type.Base<GameEventBase>().Field("_value", &IntEvent::_value).Operation("Invoke", [](const IntEvent& event) {
        event.Invoke();
    });
}

void BoolEvent::Describe(TypeBuilder<BoolEvent>& type) {
    type.Base<GameEventBase>().Field("_value", &BoolEvent::_value).Operation("Invoke", [](const BoolEvent& event) {
        event.Invoke();
    });
}

} // namespace fennick::events
