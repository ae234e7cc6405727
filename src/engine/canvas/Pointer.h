#pragma once

#include "engine/math/Vectors.h"

namespace fennick::inline engine {

/// In pixels.
struct PointerEvent {
    Vector2 position;
    /// Since the last frame.
    Vector2 delta;
    Vector2 pressPosition;
};

/// A component that hears the pointer. The events go to one object: the nearest, at or above the topmost graphic
/// that is hit, with an enabled listener.
class PointerListener {
public:
    virtual ~PointerListener() = default;

    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}

    /// The press is over, wherever the pointer is now, or something above has taken it as a drag.
    virtual void OnPointerUp(const PointerEvent&) {}

    /// Pressed and released on this object.
    virtual void OnPointerClick(const PointerEvent&) {}
};

/// A component that can be dragged. It is looked for apart from the `PointerListener`, so that a list scrolls from a
/// press on one of its buttons.
class DragListener {
public:
    virtual ~DragListener() = default;

    /// Otherwise the pointer must first go further than a tap's wobble.
    virtual bool DragsAtOnce() const { return false; }

    virtual void OnDragBegin(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}
};

} // namespace fennick::inline engine
