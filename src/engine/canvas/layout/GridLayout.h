#pragma once

#include "engine/canvas/layout/Layout.h"

namespace fennick::inline engine {

/// Sets children in cells of one size, row by row from the top left.
class GridLayout final : public Layout {
public:
    static void Describe(TypeBuilder<GridLayout>& type);

private:
    void Measure() override { FitTo(1, BlockSize().y); }
    void Arrange() override;
    int Columns() const;
    Vector2 BlockSize() const;

    Vector2 _cellSize = {64, 64};
    Vector2 _spacing;
    /// With 0, as many as fit.
    int _columns = 0;
};

} // namespace fennick::inline engine
