#pragma once

#include "engine/math/Vectors.h"

#include <vector>

namespace fennick::inline engine {

/// A way over a navigation mesh. Planning into the same one again reuses its memory.
struct NavPath {
    /// From the start to the end; none when no way was found.
    std::vector<Vector3> corners;
    /// The goal lies where the start has no way to, and the path ends as near as it gets.
    bool isPartial = false;
};

} // namespace fennick::inline engine
