#include "navigation/NavigationTypes.h"

#include "engine/data/TypeRegistry.h"

namespace fennick::navigation {

void RegisterTypes(TypeRegistry&) {}

} // namespace fennick::navigation
