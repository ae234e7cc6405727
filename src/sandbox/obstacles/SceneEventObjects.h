#pragma once

#include "engine/scene/SceneObject.h"

// Two small components for scene events to call.

namespace fennick::sandbox {

/// Destroys its own object, or another.
class DestroyObject final : public Component {
public:
    static void Describe(TypeBuilder<DestroyObject>& type);

    void Invoke();

    bool DestroySelfObject = true;
    Handle<SceneObject> Target;
};

/// Puts a copy of a template where it stands, unturned, at the top of the scene.
class CreateObject final : public Component {
public:
    static void Describe(TypeBuilder<CreateObject>& type);

    void Invoke();

    Asset<SceneObject> Template;
};

} // namespace fennick::sandbox
