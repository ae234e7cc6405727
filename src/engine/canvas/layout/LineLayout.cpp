/*
 * Sets children one after another along an axis, in a line that is itself aligned within the
 * padding. Measure asks Length for the line's extent, and Arrange then gives each child its slot
 * and moves on by its size and the spacing.
 */
#include "engine/canvas/layout/LineLayout.h"

#include "engine/data/TypeBuilder.h"

namespace fennick::inline engine {

void LineLayout::Describe(TypeBuilder<LineLayout>& type) {
    type.Base<Layout>().Field("spacing", &LineLayout::_spacing).Field("even", &LineLayout::_sharesEvenly);
}

void LineLayout::Arrange() {
    const Rect inside = Inside();
    const int across = 1 - _axis;
    const auto count = static_cast<float>(ItemCount());
    Vector2 lineSize = inside.Size();
    if (!_sharesEvenly) {
        lineSize[_axis] = Length();
    }
    const Rect line = Aligned(lineSize, inside);

    float used = 0;
    ForEachItem([&](AnchoredRect& item) {
        Vector2 size = item.ExtraSize();
        if (_sharesEvenly) {
            // The added spacing stands for the gap that the last child lacks: 3 children in 100
            // with gaps of 5 get 105 / 3 - 5 = 30 each. No child means no visit, so the count is
            // never 0 here.
            size[_axis] = (lineSize[_axis] + _spacing) / count - _spacing;
        }
        if (item.AnchorMin()[across] != item.AnchorMax()[across]) {
            size[across] = lineSize[across];
        }
        Rect slot = Aligned(size, line);
        // Replaces the aligned place along the axis. Upward is positive, so a column starts at the
        // top edge and subtracts.
        slot.min[_axis] = _axis == 0 ? line.min.x + used : line.max.y - used - size.y;
        slot.max[_axis] = slot.min[_axis] + size[_axis];
        // A child that stretched along the line would lose its size to the layout's.
        if (Anchors anchors = {item.AnchorMin(), item.AnchorMax()}; anchors.min[_axis] != anchors.max[_axis]) {
            anchors.max[_axis] = anchors.min[_axis];
            item.SetAnchors(anchors);
        }
        item.Cover(slot);
        used += size[_axis] + _spacing;
    });
}

float LineLayout::Length() const {
    // Starts one gap short, as n children have n - 1 gaps. With no children that would leave a
    // negative length, hence the floor at 0.
    float length = -_spacing;
    ForEachItem([&](const AnchoredRect& item) { length += item.ExtraSize()[_axis] + _spacing; });
    return std::max(length, 0.0f);
}

} // namespace fennick::inline engine
