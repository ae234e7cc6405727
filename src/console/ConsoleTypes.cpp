/*
 * Adds the console's own types to the shared registry; `Install` calls it after the other
 * libraries have added theirs.
 */
#include "console/ConsoleTypes.h"

#include "console/ConsoleConfig.h"
#include "console/ConsoleSpawner.h"
#include "console/overlay/ConsoleWindow.h"
#include "engine/data/TypeRegistry.h"

namespace fennick::console {

void RegisterTypes(TypeRegistry& types) {
    types.Add<ConsoleConfig>();
    types.Add<ConsoleSpawner>();
    types.Add<ConsoleWindow>();
}

} // namespace fennick::console
