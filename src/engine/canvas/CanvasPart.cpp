/*
 * Lays out a tree in two passes: sizes from the leaves up, then places from the top down.
 */
#include "engine/canvas/CanvasPart.h"

#include "engine/canvas/CanvasWalk.h"
#include "engine/data/TypeBuilder.h"

namespace fennick::inline engine {
namespace {

void Measure(SceneObject& object) {
    ForEachShownChild(object, Measure);
    ForEachPart(object, [](CanvasPart& part) { part.Measure(); });
}

void Arrange(SceneObject& object) {
    // Taken whether or not it is enabled, unlike the parts below.
    if (AnchoredRect* rect = FindOnCanvas<AnchoredRect>(object)) {
        rect->Place();
    }
    ForEachPart(object, [](CanvasPart& part) { part.Arrange(); });
    ForEachShownChild(object, Arrange);
}

} // namespace

void CanvasPart::Describe(TypeBuilder<CanvasPart>& type) {
    type.Requires<AnchoredRect>();
}

AnchoredRect& CanvasPart::GetRect() const {
    return Owner().Require<AnchoredRect>();
}

void LayOut(SceneObject& object) {
    // The whole tree is measured before anything is placed, so that placing can work from final
    // sizes.
    Measure(object);
    Arrange(object);
}

} // namespace fennick::inline engine
