#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/scene/SceneObject.h"

namespace fennick::inline engine {

/// The component as a `T`, one of the canvas's own classes, or null. The walks below ask this of every component
/// of every interface object in every frame: reading the class's description costs a few pointer comparisons, where
/// a `dynamic_cast` that fails compares class names as text. It relies on each class being described with its
/// bases, which a test checks of every registered class.
template <class T>
T* CanvasCast(Component& component) {
    return component.Type().IsA(TypeOf<T>()) ? static_cast<T*>(&component) : nullptr;
}

/// As `SceneObject::Find`, for the canvas's own classes.
template <class T>
T* FindOnCanvas(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (T* match = CanvasCast<T>(*component)) {
            return match;
        }
    }
    return nullptr;
}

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
        if (auto* part = CanvasCast<CanvasPart>(*component); part && part->IsEnabled() && !part->IsDoomed()) {
            visit(*part);
        }
    }
}

/// Calls `visit(part, state)` from the back to the front: parents before children, and siblings in order.
template <class Visit>
void WalkCanvas(const SceneObject& object, CanvasState state, Visit&& visit) {
    if (const Canvas* canvas = FindOnCanvas<Canvas>(object); canvas && !canvas->IsEnabled()) {
        return;
    }
    ForEachPart(object, [&](const CanvasPart& part) { part.Affect(state); });
    ForEachPart(object, [&](CanvasPart& part) { visit(part, std::as_const(state)); });
    ForEachShownChild(object, [&](const SceneObject& child) { WalkCanvas(child, state, visit); });
}

} // namespace fennick::inline engine
