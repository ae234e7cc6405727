#pragma once

#include "engine/math/Vectors.h"

#include <vector>

namespace fennick::game {

/// The ring of positions at distance `lineOffset` around the rectangle of `size` from `pos`, row by row; none for
/// a distance of 0.
std::vector<Vector2Int> GetCellPositionsAroundCluster(Vector2Int pos, Vector2Int size, int lineOffset,
                                                      bool exceptCorners);

} // namespace fennick::game
