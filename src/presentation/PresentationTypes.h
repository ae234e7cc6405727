#pragma once

#include "engine/data/Forward.h"

namespace fennick::presentation {

void RegisterTypes(TypeRegistry& types);

} // namespace fennick::presentation
