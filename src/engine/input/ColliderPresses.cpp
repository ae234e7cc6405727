/*
 * Casts a ray from the main camera on an unclaimed press and remembers the object it hits, so that
 * the release goes to that object wherever the pointer is by then.
 */
#include "engine/input/ColliderPresses.h"

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"

namespace fennick::inline engine {
namespace {

Handle<SceneObject> FindUnder(Vector2 point) {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) {
        return {};
    }
    const Ray ray = camera->ScreenRay(point);
    // Reaches exactly to the far plane, which is farther along a slanted ray than FarClip itself.
    const float reach = glm::distance(ray.origin, camera->ScreenToWorld({point, camera->FarClip()}));
    const auto hit = Physics::Get().CastRay(ray, reach, {.layers = camera->CullingMask()});
    return hit ? &hit->collider->Owner() : nullptr;
}

} // namespace

void ColliderPresses::Route() {
    const Input& input = Input::Get();
    if (input.Pointer().wasPressed && !input.IsPointerClaimed()) {
        _pressed = FindUnder(input.PointerPosition());
        if (_pressed) {
            _pressed->Send(&Component::OnColliderPressed);
        }
    } else if (input.Pointer().wasReleased && _pressed) {
        // Empties the handle before sending, so the press is already over while components react.
        std::exchange(_pressed, {})->Send(&Component::OnColliderReleased);
    }
}

} // namespace fennick::inline engine
