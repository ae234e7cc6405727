/*
 * Places children in equal cells inside one block, which is aligned within the padding. The column
 * count is settled first, since both the block's size and each child's cell follow from it.
 */
#include "engine/canvas/layout/GridLayout.h"

#include "engine/data/TypeBuilder.h"

namespace fennick::inline engine {

void GridLayout::Describe(TypeBuilder<GridLayout>& type) {
    type.Base<Layout>()
        .Field("cellSize", &GridLayout::_cellSize)
        .Field("spacing", &GridLayout::_spacing)
        .Field("columns", &GridLayout::_columns)
        .AfterRead([](GridLayout& grid) { Expect(grid._cellSize.x + grid._spacing.x > 0, "cells wider than 0"); });
}

void GridLayout::Arrange() {
    const int columns = Columns();
    const Vector2 first = PointIn(Aligned(BlockSize(), Inside()), {0, 1}) - Vector2(0, _cellSize.y);
    int index = 0;
    ForEachItem([&](AnchoredRect& item) {
        const Vector2 corner = first + Vector2(index % columns, -(index / columns)) * (_cellSize + _spacing);
        item.Cover({corner, corner + _cellSize});
        ++index;
    });
}

int GridLayout::Columns() const {
    // Some n cells have n - 1 gaps, so one spacing is added before dividing: a width of 208 with
    // cells of 64 and gaps of 8 gives 216 / 72 = 3. The small extra keeps an exact fit from being
    // rounded down to 2.
    const float fitting = (Inside().Size().x + _spacing.x) / (_cellSize.x + _spacing.x) + 1e-3f;
    return _columns > 0 ? _columns : std::max(std::min(static_cast<int>(fitting), ItemCount()), 1);
}

Vector2 GridLayout::BlockSize() const {
    // Rows are rounded up: 7 items in 3 columns take (7 + 2) / 3 = 3.
    const Vector2 cells(Columns(), (ItemCount() + Columns() - 1) / Columns());
    return glm::max(cells * (_cellSize + _spacing) - _spacing, 0.0f);
}

} // namespace fennick::inline engine
