#pragma once

#include "engine/scene/SceneObject.h"

namespace fennick::inline engine {

/// Tells an object when the pointer is pressed on its collider, as the main camera sees it, and when that press ends.
class ColliderPresses {
public:
    /// Runs after the interface has had its chance to claim the pointer.
    void Route();

private:
    Handle<SceneObject> _pressed;
};

} // namespace fennick::inline engine
