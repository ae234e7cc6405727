/*
 * Makes the pointer's ray and decides what it selects, either by the first collider hit or by the
 * closest direction. Both selectors clear their result at the start of `Check` and keep it for
 * `GetSelection`, so `Check` must run first.
 */
#include "session/selection/Selectors.h"

#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/DebugDraw.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "session/selection/SelectionNames.h"

namespace fennick::session {

namespace {
constexpr float DrawnRayLength = 100;
}

void MouseScreenRayProvider::Describe(TypeBuilder<MouseScreenRayProvider>& type) {
    type.Namespace(SelectionNamespace)
        .Field("_camera", &MouseScreenRayProvider::_camera)
        .Operation("Reset", &MouseScreenRayProvider::Reset);
}

void MouseScreenRayProvider::OnCreate() {
    if (!_camera) {
        Reset();
    }
}

void MouseScreenRayProvider::Reset() {
    _camera = World::Get().Find<Camera>();
}

Ray MouseScreenRayProvider::CreateRay() {
    return _camera->ScreenRay(Input::Get().PointerPosition());
}

// Drawing can come while no camera is set, and `CreateRay` needs one.
void MouseScreenRayProvider::OnDebugDraw(DebugDraw& draw) {
    if (_camera) {
        const Ray ray = CreateRay();
        draw.Ray(ray.origin, Normalized(ray.direction) * DrawnRayLength, Color(1, 0, 0, 1));
    }
}

void RayCastBasedTagSelector::Describe(TypeBuilder<RayCastBasedTagSelector>& type) {
    type.Namespace(SelectionNamespace).Field("_selectableTag", &RayCastBasedTagSelector::_selectableTag);
}

void RayCastBasedTagSelector::Check(const Ray& ray) {
    _selection = {};
    const std::optional<CastHit> hit = Physics::Get().CastRay(ray);
    // Only the first hit counts: an untagged collider in front hides a tagged one behind it.
    if (hit && hit->collider->Owner().Tag() == _selectableTag) {
        _selection = hit->collider->GetTransform();
    }
}

void Selectable::Describe(TypeBuilder<Selectable>& type) {
    type.Namespace(SelectionNamespace);
}

void ResponsiveSelector::Describe(TypeBuilder<ResponsiveSelector>& type) {
    type.Namespace(SelectionNamespace)
        .Field("_selectables", &ResponsiveSelector::_selectables)
        .Field("_threshold", &ResponsiveSelector::_threshold)
        .Operation("Reset", &ResponsiveSelector::Reset);
}

void ResponsiveSelector::OnCreate() {
    if (_selectables.empty()) {
        Reset();
    }
}

void ResponsiveSelector::Reset() {
    _selectables = World::Get().FindAll<Selectable>(Search::All);
}

void ResponsiveSelector::Check(const Ray& ray) {
    _selection = {};
    float best = 0;
    const Vector3 direction = Normalized(ray.direction);
    for (const Handle<Selectable>& selectable : _selectables) {
        if (!selectable) {
            continue;
        }
        const float alignment = glm::dot(direction, Normalized(selectable->GetTransform().Position() - ray.origin));
        // Written before the choice is made, so those that lose keep their figure too.
        selectable->LookPercentage = alignment;
        // Both tests are strict. At a threshold of 0.97, about 14 degrees, alignments of 0.98 and
        // then 0.99 pick the second, while on a tie the earlier one stays. As `best` starts at 0,
        // nothing at a right angle or behind is picked, even with a negative threshold.
        if (alignment > best && alignment > _threshold) {
            _selection = selectable->GetTransform();
            best = alignment;
        }
    }
}

} // namespace fennick::session
