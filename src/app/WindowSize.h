#pragma once

#include "engine/math/Vectors.h"

#include <string_view>

namespace fennick::app {

/// Reads a size such as "540x960". Throws an `ArgumentError` that says what is expected.
Vector2Int ParseWindowSize(std::string_view text);

} // namespace fennick::app
