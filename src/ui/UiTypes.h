/*
 * Declares the one call that registers the interface's types.
 */
#pragma once

#include "engine/data/Forward.h"

namespace fennick::ui {

void RegisterTypes(TypeRegistry& types);

} // namespace fennick::ui
