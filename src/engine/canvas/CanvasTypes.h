#pragma once

#include "engine/data/Forward.h"

namespace fennick::inline engine {

void RegisterCanvasTypes(TypeRegistry& types);

} // namespace fennick::inline engine
