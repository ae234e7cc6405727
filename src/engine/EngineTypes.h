#pragma once

#include "engine/data/Forward.h"

namespace fennick::inline engine {

void RegisterEngineTypes(TypeRegistry& types);

} // namespace fennick::inline engine
