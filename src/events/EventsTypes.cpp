#include "events/EventsTypes.h"

#include "engine/data/TypeRegistry.h"
#include "events/actions/ActionBase.h"

namespace fennick::events {

void RegisterTypes(TypeRegistry& types) {
    types.Add<ActionBase>();
}

} // namespace fennick::events
