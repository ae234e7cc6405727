/*
 * Wraps a Bullet body that is either an obstacle made of one collider or a dynamic body made of
 * the solid colliders of a `RigidBody`. For the latter, `Load` hands pose and velocities to Bullet
 * before a step and `Store` fetches them afterwards. Bullet places a body by its centre of mass,
 * so `_massFrame` converts between that and the pose of the object.
 */
#include "engine/physics/detail/Actor.h"

#include "engine/physics/detail/ColliderProxy.h"
#include "engine/physics/detail/Shapes.h"

namespace fennick::inline engine::detail {
namespace {

// Slower than these, a body is at rest.
constexpr float RestingSpeed = 0.08f;
constexpr float RestingSpin = 0.15f;

/// 1 for each of the three axes that is free, 0 for the others.
Vector3 Freedom(Freeze frozen, Freeze x, Freeze y, Freeze z) {
    return {!Includes(frozen, x), !Includes(frozen, y), !Includes(frozen, z)};
}

} // namespace

Actor::Actor(ColliderProxy& obstacle) : btRigidBody(0, nullptr, obstacle.shape.get()), _body(obstacle.body) {
    AddPart(obstacle);
    setCollisionFlags(_body ? CF_KINEMATIC_OBJECT : CF_STATIC_OBJECT);
    setWorldTransform(obstacle.pose);
    // Bullet derives the velocity of a kinematic body from the difference between these two
    // transforms, so equal ones start it at rest.
    setInterpolationWorldTransform(obstacle.pose);
    forceActivationState(ISLAND_SLEEPING);
}

Actor::Actor(RigidBody& body) : btRigidBody(body._mass, nullptr, nullptr), _body(body) {
    for (ColliderProxy* solid : ColliderProxy::SolidsOf(body)) {
        AddPart(*solid);
        solid->builtInto = body;
        solid->builtAt = solid->PoseInBody();
    }
    if (_parts.empty()) {
        // It touches no layer, and only gives the body something to turn by.
        _shapes.push_back(MakeShape(SphereShape{0.5f}));
    } else if (_parts.size() == 1 && !dynamic_cast<btConvexHullShape*>(_shapes.front().get())) {
        // A lone shape needs no compound. A hull does, since its centre of mass need not be at its
        // origin.
        _massFrame = _parts.front()->builtAt;
    } else {
        _massFrame = {CenterOfMass(_parts)};
        _compound = std::make_unique<btCompoundShape>();
        for (const ColliderProxy* part : _parts) {
            // Children are placed from the centre of mass: with that at (0, 1, 0), a part at (0,
            // 3, 0) goes to (0, 2, 0).
            _compound->addChildShape(ToBullet(_massFrame.Inverse() * part->builtAt), part->shape.get());
        }
    }
    setCollisionShape(_compound ? _compound.get() : _shapes.front().get());

    btVector3 inertia;
    getCollisionShape()->calculateLocalInertia(body._mass, inertia);
    setMassProps(body._mass, inertia);
    setCenterOfMassTransform(ToBullet(body._pose * _massFrame));
    setSleepingThresholds(RestingSpeed, RestingSpin);
}

void Actor::Load(float seconds, const Vector3& gravity) {
    RigidBody& body = *_body;
    // Unless code has moved the body, Bullet's own transform stands.
    if (std::exchange(body._isTeleported, false)) {
        setCenterOfMassTransform(ToBullet(body._pose * _massFrame));
    }
    const Vector3 linear = Freedom(body._frozen, Freeze::PositionX, Freeze::PositionY, Freeze::PositionZ);
    const Vector3 angular = Freedom(body._frozen, Freeze::RotationX, Freeze::RotationY, Freeze::RotationZ);
    setLinearFactor(ToBullet(linear));
    setAngularFactor(ToBullet(angular));

    // Taking the acceleration also clears it, so a force lasts for one step.
    const Vector3 acceleration = std::exchange(body._acceleration, {}) + (body._hasGravity ? gravity : Vector3());
    // Dividing slows the body without ever turning it round, however great the drag. A speed of 10
    // with a drag of 0.5 becomes 10 / 1.01 in 0.02 seconds, about 9.9.
    setLinearVelocity(ToBullet((body._velocity + acceleration * seconds) * linear / (1 + body._drag * seconds)));
    setAngularVelocity(ToBullet(body._angularVelocity * angular / (1 + body._angularDrag * seconds)));
}

void Actor::Store() const {
    RigidBody& body = *_body;
    body._pose = FromBullet(getCenterOfMassTransform()) * _massFrame.Inverse();
    body._velocity = FromBullet(getLinearVelocity());
    body._angularVelocity = FromBullet(getAngularVelocity());
}

void Actor::AddPart(ColliderProxy& proxy) {
    _parts.push_back(&proxy);
    // Bullet keeps a bare pointer to the shape, so the actor has to hold on to it.
    _shapes.push_back(proxy.shape);
    // The shape's user indices carry layers as bits, and the actor has those of its parts
    // together.
    _layers |= proxy.shape->getUserIndex();
    _touches |= proxy.shape->getUserIndex2();
}

} // namespace fennick::inline engine::detail
