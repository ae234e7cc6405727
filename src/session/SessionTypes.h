#pragma once

#include "engine/data/Forward.h"

namespace fennick::session {

void RegisterTypes(TypeRegistry& types);

} // namespace fennick::session
