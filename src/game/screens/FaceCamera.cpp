#include "game/screens/FaceCamera.h"

#include "engine/camera/Camera.h"
#include "engine/data/References.h"
#include "engine/scene/SceneObject.h"

namespace fennick::game {

void FaceCamera::Describe(TypeBuilder<FaceCamera>& /*type*/) {}

void FaceCamera::OnLateUpdate() {
    if (const Handle<Camera> camera = Camera::Main()) {
        // The camera's own turn, not a look at its position: every bar on screen then lies in one plane with it.
        Owner().GetTransform().SetRotation(camera->Owner().GetTransform().Rotation());
    }
}

} // namespace fennick::game
