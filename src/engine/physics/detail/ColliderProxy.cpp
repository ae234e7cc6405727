/*
 * Gathers the solid colliders of a body, and works out their poses in it and its centre of mass.
 */
#include "engine/physics/detail/ColliderProxy.h"

#include "engine/physics/detail/Shapes.h"
#include "engine/scene/SceneObject.h"

namespace fennick::inline engine::detail {

std::vector<ColliderProxy*> ColliderProxy::SolidsOf(const RigidBody& body) {
    std::vector<ColliderProxy*> solids;
    for (const Handle<Collider>& collider : body.Owner().FindAllInChildren<Collider>()) {
        // The search covers the whole subtree, so colliders that belong to another body further
        // down are left out here.
        if (ColliderProxy* proxy = Of(*collider); proxy && proxy->IsSolid() && proxy->body.Get() == &body) {
            solids.push_back(proxy);
        }
    }
    return solids;
}

Pose ColliderProxy::PoseInBody() const {
    const Transform& transform = body->GetTransform();
    if (&body->Owner() == &collider.Owner()) {
        return {collider.Center() * scale};
    }
    return Pose{transform.Position(), transform.Rotation()}.Inverse() * collider.ShapePose();
}

// Each collider weighs as much as the box around it: volumes of 2 at x = 0 and 1 at x = 3 give x =
// 1. Without any volume the result is the body's origin.
Vector3 CenterOfMass(std::span<ColliderProxy* const> solids) {
    Vector3 sum;
    float volume = 0;
    for (const ColliderProxy* solid : solids) {
        const Bounds box = BoundsOf({*solid->shape, btTransform::getIdentity()});
        const float share = box.Size().x * box.Size().y * box.Size().z;
        sum += (solid->PoseInBody() * Pose{box.Center()}).position * share;
        volume += share;
    }
    return volume > 0 ? sum / volume : sum;
}

} // namespace fennick::inline engine::detail
