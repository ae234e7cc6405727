/*
 * Declares the call that adds the persistence types to a registry.
 */
#pragma once

#include "engine/data/Forward.h"

namespace fennick::persistence {

void RegisterTypes(TypeRegistry& types);

} // namespace fennick::persistence
