/*
 * Holds what the layouts share: counting the shown children, aligning a box in an area, and
 * fitting the rectangle to its content.
 */
#include "engine/canvas/layout/Layout.h"

#include "engine/data/TypeBuilder.h"

namespace fennick::inline engine {

void Layout::Describe(TypeBuilder<Layout>& type) {
    type.Base<CanvasPart>()
        .Field("padding", &Layout::_padding)
        .Field("align", &Layout::_alignment)
        .Field("fitContent", &Layout::_fitsContent);
}

int Layout::ItemCount() const {
    int count = 0;
    ForEachItem([&](const AnchoredRect&) { ++count; });
    return count;
}

Rect Layout::Aligned(const Vector2& size, const Rect& area) const {
    // The alignment's fraction divides the room left over: 60 in 100 at 0.5 starts at 20. A box
    // larger than the area overhangs it.
    const Vector2 corner = area.min + (area.Size() - size) * ToFraction(_alignment);
    return {corner, corner + size};
}

void Layout::FitTo(int axis, float length) {
    if (_fitsContent) {
        Vector2 size = GetRect().Size();
        size[axis] = length + 2 * _padding[axis];
        GetRect().SetSize(size);
    }
}

} // namespace fennick::inline engine
