#pragma once

#include "engine/Engine.h"

namespace fennick::app {

/// Registers every library's types and adds its load-time hooks. Call it once on a new engine, before `Start`.
void Install(Engine& engine);

} // namespace fennick::app
