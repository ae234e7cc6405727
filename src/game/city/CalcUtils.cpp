/*
 * Finds the cells of a ring around a rectangle by walking the enlarged rectangle and keeping only
 * its border.
 */
#include "game/city/CalcUtils.h"

namespace fennick::game {

std::vector<Vector2Int> GetCellPositionsAroundCluster(Vector2Int pos, Vector2Int size, int lineOffset,
                                                      bool exceptCorners) {
    std::vector<Vector2Int> ring;
    if (lineOffset <= 0) {
        return ring;
    }
    const int left = pos.x - lineOffset;
    // The edges are inclusive, hence the - 1: with pos.x 5, size.x 2 and an offset of 1, the ring
    // runs from 4 to 7 around cells 5 and 6.
    const int right = pos.x + size.x + lineOffset - 1;
    const int bottom = pos.y - lineOffset;
    const int top = pos.y + size.y + lineOffset - 1;
    for (int y = bottom; y <= top; ++y) {
        for (int x = left; x <= right; ++x) {
            const bool isBorderRow = y == bottom || y == top;
            const bool isBorderColumn = x == left || x == right;
            if (!isBorderRow && !isBorderColumn) {
                continue;
            }
            // Only the four corners lie on both borders; around a single cell at offset 1 this
            // leaves 4 positions of 8.
            if (exceptCorners && isBorderRow && isBorderColumn) {
                continue;
            }
            ring.emplace_back(x, y);
        }
    }
    return ring;
}

} // namespace fennick::game
