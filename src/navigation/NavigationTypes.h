/*
 * Declares the call that adds the navigation types to a registry.
 */
#pragma once

#include "engine/data/Forward.h"

namespace fennick::navigation {

void RegisterTypes(TypeRegistry& types);

} // namespace fennick::navigation
