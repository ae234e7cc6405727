/*
 * Describes the concrete channel asset without a payload to the data layer, with an "Invoke"
 * operation that supplies the `Void`.
 */
#include "events/registration/RegisteredEvent.h"

namespace fennick::events {

void VoidGameEvent::Describe(TypeBuilder<VoidGameEvent>& type) {
    type.Base<RegisteredGameEventBase>()
        .Namespace("EventSystem.Runtime.Core.Registration")
        .Operation("Invoke", [](VoidGameEvent& event) { event.Invoke(); });
}

} // namespace fennick::events
