#pragma once

#include "engine/data/Forward.h"

namespace fennick::meta {

void RegisterTypes(TypeRegistry& types);

} // namespace fennick::meta
