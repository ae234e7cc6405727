#pragma once

#include "engine/canvas/Pointer.h"
#include "engine/core/Handle.h"

namespace fennick::inline engine {

class SceneObject;

/// Turns what the pointer does over the interface into the events of `PointerListener` and `DragListener`.
/// Each `hit` is the topmost object under the pointer, if any.
class PointerRouter {
public:
    /// Call it every frame, moved or not.
    void Move(const Vector2& position, Handle<SceneObject> hit);
    void Press(Handle<SceneObject> hit);
    void Release(Handle<SceneObject> hit);

private:
    void BeginDrag();

    PointerEvent _event;
    Handle<SceneObject> _hovered;
    Handle<SceneObject> _pressed;
    Handle<SceneObject> _dragged;
    bool _isDragging = false;
};

} // namespace fennick::inline engine
