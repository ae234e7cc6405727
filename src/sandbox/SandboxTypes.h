/*
 * Declares the single call that adds the sandbox's types to a registry.
 */
#pragma once

#include "engine/data/Forward.h"

namespace fennick::sandbox {

void RegisterTypes(TypeRegistry& types);

} // namespace fennick::sandbox
