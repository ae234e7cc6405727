/*
 * Copies an object into a scene, setting any world pose given through the callback passed to the
 * adoption.
 */
#include "engine/scene/Template.h"

#include "engine/scene/World.h"

namespace fennick::inline engine {

SceneObject& Instantiate(const SceneObject& original, const Placement& placement) {
    // A given parent must itself be in a scene, as the handle is dereferenced.
    Scene& scene = placement.parent ? *placement.parent->GetScene() : World::Get().ActiveScene();
    return scene.Adopt(original.Copy(), placement.parent, [&](Transform& transform) {
        if (placement.position) {
            transform.SetPosition(*placement.position);
        }
        if (placement.rotation) {
            transform.SetRotation(*placement.rotation);
        }
    });
}

} // namespace fennick::inline engine
