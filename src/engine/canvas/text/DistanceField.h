#pragma once

#include "engine/math/Vectors.h"

#include <cstdint>
#include <vector>

namespace fennick::inline engine {

/// One byte to the pixel, row after row.
struct GreyImage {
    Vector2Int size;
    std::vector<std::uint8_t> pixels;
};

/// Each pixel's distance from the edge of the shape that `coverage` shows, at half the size: a half on the edge, rising
/// to 255 at `spread` of the new pixels inside and falling to 0 as far outside.
GreyImage ToDistanceField(const GreyImage& coverage, float spread);

} // namespace fennick::inline engine
