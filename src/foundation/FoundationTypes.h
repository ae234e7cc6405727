/*
 * Declares the single call that registers this module's types.
 */
#pragma once

#include "engine/data/Forward.h"

namespace fennick::foundation {

void RegisterTypes(TypeRegistry& types);

} // namespace fennick::foundation
