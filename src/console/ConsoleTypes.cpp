#include "console/ConsoleTypes.h"

#include "engine/data/TypeRegistry.h"

namespace fennick::console {

void RegisterTypes([[maybe_unused]] TypeRegistry& types) {}

} // namespace fennick::console
