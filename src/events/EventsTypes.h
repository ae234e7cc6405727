/*
 * Declares the call that adds the events types to a registry.
 */
#pragma once

#include "engine/data/Forward.h"

namespace fennick::events {

void RegisterTypes(TypeRegistry& types);

} // namespace fennick::events
