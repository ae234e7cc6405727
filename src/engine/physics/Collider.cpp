/*
 * Ties a collider to the physics simulation through a proxy that exists from `OnEnable` to
 * `OnDisable`. Changes to the collider mark the proxy for updating, while shape queries work from
 * the current transform and need no proxy.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/detail/Geometry.h"
#include "engine/physics/detail/Simulation.h"
#include "engine/scene/SceneObject.h"

namespace fennick::inline engine {

using detail::Simulation;

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Field("center", &Collider::_center)
        .Field("trigger", &Collider::_isTrigger)
        .Field("material", &Collider::_material)
        .Operation("SetTrigger", &Collider::SetTrigger);
}

// Defined here because the header only declares `ColliderProxy`, and the `unique_ptr` needs the
// full type to delete it.
Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetTrigger(bool isTrigger) {
    if (std::exchange(_isTrigger, isTrigger) != isTrigger) {
        Invalidate();
    }
}

void Collider::SetCenter(const Vector3& center) {
    _center = center;
    Invalidate();
}

Handle<RigidBody> Collider::Body() const {
    // A valid proxy already knows the body. Otherwise the search climbs from the own object,
    // passing over disabled bodies.
    if (_proxy && !_proxy->isInvalid) {
        return _proxy->body;
    }
    for (Handle<SceneObject> object = Owner(); object; object = object->Parent()) {
        const Handle<RigidBody> body = object->Find<RigidBody>();
        if (body && body->IsEnabled()) {
            return body;
        }
    }
    return {};
}

SceneObject& Collider::MainObject() const {
    const Handle<RigidBody> body = Body();
    return body ? body->Owner() : Owner();
}

Pose Collider::ShapePose() const {
    return {GetTransform().ToWorld(_center), GetTransform().Rotation()};
}

Bounds Collider::WorldBounds() const {
    return detail::BoundsOf({*detail::MakeShape(Shape()), detail::ToBullet(ShapePose())});
}

Vector3 Collider::ClosestPoint(const Vector3& point) const {
    return detail::ClosestPoint({*detail::MakeShape(Shape()), detail::ToBullet(ShapePose())}, point);
}

void Collider::Invalidate() {
    // Without a proxy there is nothing to update; `OnEnable` makes a new one.
    if (_proxy) {
        _proxy->isInvalid = true;
        Simulation::Get().colliders.MarkStale(*_proxy);
    }
}

void Collider::OnEnable() {
    _proxy = Simulation::Get().colliders.Add(*this);
}

void Collider::OnDisable() {
    // Both removals use the proxy, so it is destroyed last.
    Simulation::Get().solver.Remove(*_proxy);
    Simulation::Get().colliders.Remove(*_proxy);
    _proxy.reset();
}

void Collider::OnMoved() noexcept {
    // Unlike `Invalidate`, this leaves the proxy valid, so `Body` goes on using the body it holds.
    Simulation::Get().colliders.MarkStale(*_proxy);
}

} // namespace fennick::inline engine
