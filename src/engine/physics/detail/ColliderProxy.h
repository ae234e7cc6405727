#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/detail/Actor.h"
#include "engine/scene/Layers.h"

namespace fennick::inline engine::detail {

/// What the physics knows of a live collider, as of the last `ColliderIndex::Refresh`.
struct ColliderProxy {
    static ColliderProxy* Of(const Collider& collider) { return collider._proxy.get(); }

    /// Those that make up the body.
    static std::vector<ColliderProxy*> SolidsOf(const RigidBody& body);

    PlacedShape Placed() const { return {*shape, pose}; }
    bool IsSolid() const { return leaf && !isTrigger; }

    /// Measured from the object of its body.
    Pose PoseInBody() const;

    Collider& collider;
    /// Counts up as colliders come to life, and so gives them an order that is the same in every run.
    std::uint64_t serial;

    /// Something other than the pose has changed, so the rest is out of date.
    bool isInvalid = true;
    Handle<RigidBody> body;
    bool isDynamic = false;
    bool isTrigger = false;
    int layer = 0;
    LayerMask touches;

    std::shared_ptr<btCollisionShape> shape;
    Vector3 scale;
    btTransform pose = btTransform::getIdentity();
    Bounds bounds;
    /// Null while it takes no part.
    btDbvtNode* leaf = nullptr;

    /// Whether it has gone anywhere since the last step, and has not merely appeared.
    bool hasTravelled = false;

    // A solid collider is in the solver by itself, or else as part of a dynamic body.
    bool isInSolver = false;
    std::unique_ptr<Actor> obstacle;
    Handle<RigidBody> builtInto;
    Pose builtAt;

    // Places in work lists.
    int stalePlace = -1;
    int solverPlace = -1;
    int contactsPlace = -1;
    int pushingPlace = -1;
};

/// In the space of the body that the colliders make up.
Vector3 CenterOfMass(std::span<ColliderProxy* const> solids);

} // namespace fennick::inline engine::detail
