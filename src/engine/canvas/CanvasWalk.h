#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/scene/SceneObject.h"

namespace fennick::inline engine {

template <class Visit>
void ForEachShownChild(const SceneObject& object, Visit&& visit) {
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (SceneObject& child = object.Child(i); child.IsActive() && !child.IsDoomed()) {
            visit(child);
        }
    }
}

template <class Visit>
void ForEachPart(const SceneObject& object, Visit&& visit) {
    for (const auto& component : object.Components()) {
        if (auto* part = dynamic_cast<CanvasPart*>(component.get()); part && part->IsEnabled() && !part->IsDoomed()) {
            visit(*part);
        }
    }
}

/// Calls `visit(part, state)` from the back to the front: parents before children, and siblings in order.
template <class Visit>
void WalkCanvas(const SceneObject& object, CanvasState state, Visit&& visit) {
    if (const auto canvas = object.Find<Canvas>(); canvas && !canvas->IsEnabled()) {
        return;
    }
    ForEachPart(object, [&](const CanvasPart& part) { part.Affect(state); });
    ForEachPart(object, [&](CanvasPart& part) { visit(part, std::as_const(state)); });
    ForEachShownChild(object, [&](const SceneObject& child) { WalkCanvas(child, state, visit); });
}

} // namespace fennick::inline engine
