#include "session/SessionTypes.h"

#include "engine/data/TypeRegistry.h"

namespace fennick::session {

void RegisterTypes(TypeRegistry&) {}

} // namespace fennick::session
