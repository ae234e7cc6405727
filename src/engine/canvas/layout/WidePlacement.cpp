/*
 * Swaps a rectangle between its own place and a configured wide one as the root canvas changes
 * shape. Arrange compares the canvas with the aspect, and acts only when the answer differs from
 * the last one.
 */
#include "engine/canvas/layout/WidePlacement.h"

#include "engine/canvas/Canvas.h"
#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace fennick::inline engine {

void WidePlacement::Describe(TypeBuilder<WidePlacement>& type) {
    type.Base<CanvasPart>()
        .Field("anchors", &WidePlacement::_anchors)
        .Field("position", &WidePlacement::_position)
        .Field("aspect", &WidePlacement::_aspect)
        .AfterRead([](WidePlacement& placement) { Expect(placement._aspect > 0, "an aspect above 0"); });
}

void WidePlacement::Arrange() {
    const Handle<Canvas> canvas = Canvas::FindRoot(Owner());
    if (!canvas) {
        return;
    }
    const Vector2 size = canvas->Size();
    // With an aspect of 1.2 and a height of 1000, a width of 1300 is wide and 1100 is not.
    const bool isWide = size.x >= size.y * _aspect;
    // Without this return, a second pass while wide would save the wide place over the rectangle's
    // own, which could then not be restored.
    if (isWide == _isWide) {
        return;
    }
    _isWide = isWide;
    AnchoredRect& rect = GetRect();
    if (isWide) {
        _narrow = {{{rect.AnchorMin(), rect.AnchorMax()}, rect.Pivot(), rect.Position()}};
        rect.SetAnchors(_anchors);
        rect.SetPivot((_anchors.min + _anchors.max) * 0.5f);
        rect.SetPosition(_position);
    } else if (_narrow) {
        rect.SetAnchors(_narrow->anchors);
        rect.SetPivot(_narrow->pivot);
        rect.SetPosition(_narrow->position);
        _narrow.reset();
    }
}

} // namespace fennick::inline engine
