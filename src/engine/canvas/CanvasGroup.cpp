/*
 * Passes a group's alpha and pointer blocking down the tree through `Affect`, which combines them
 * with what came from above: 0.5 inside 0.5 leaves 0.25, and blocking that a parent has turned off
 * stays off below it.
 */
#include "engine/canvas/CanvasGroup.h"

#include "engine/data/TypeBuilder.h"

namespace fennick::inline engine {

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    type.Base<CanvasPart>()
        .Field("alpha", &CanvasGroup::_alpha)
        .Field("interactable", &CanvasGroup::_isInteractable)
        .Field("blocksPointer", &CanvasGroup::_blocksPointer)
        .Operation("SetAlpha", &CanvasGroup::SetAlpha)
        .Operation("SetInteractable", &CanvasGroup::SetInteractable)
        .Operation("SetBlocksPointer", &CanvasGroup::SetBlocksPointer);
}

void CanvasGroup::Affect(CanvasState& state) const {
    state.tint.a *= _alpha;
    state.blocksPointer = state.blocksPointer && _blocksPointer;
}

} // namespace fennick::inline engine
