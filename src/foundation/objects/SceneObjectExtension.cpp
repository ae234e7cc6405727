/*
 * Names an object by its path from the root, and sets or tests the layer and tag of objects.
 */
#include "foundation/objects/SceneObjectExtension.h"

namespace fennick::foundation {

std::string GetParentNameHierarchy(const SceneObject& object) {
    const Handle<SceneObject> parent = object.Parent();
    // The recursion ends at the object without a parent, whose name comes first; the arrow follows
    // every name, the last included.
    return (parent ? GetParentNameHierarchy(*parent) : "") + object.Name() + "->";
}

void MoveToLayer(SceneObject& object, int layer) {
    object.ForEach(Search::All, [&](SceneObject& each) { each.SetLayer(layer); });
}

void MoveToTag(SceneObject& object, const std::string& tag, bool needChildren) {
    if (needChildren) {
        object.ForEach(Search::All, [&](SceneObject& each) { each.SetTag(tag); });
    } else {
        object.SetTag(tag);
    }
}

bool IsInLayerMask(const SceneObject& object, LayerMask mask) {
    return mask.Contains(object.Layer());
}

} // namespace fennick::foundation
