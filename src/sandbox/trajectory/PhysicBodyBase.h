#pragma once

#include "engine/physics/RigidBody.h"

namespace fennick::sandbox {

/// A body that game code moves through one face, whatever drives it underneath.
class PhysicBodyBase : public Component {
public:
    static void Describe(TypeBuilder<PhysicBodyBase>& type);

    virtual Vector3 Velocity() const = 0;
    virtual void SetVelocity(const Vector3& velocity) = 0;
    virtual Vector3 AngularVelocity() const = 0;
    virtual void SetAngularVelocity(const Vector3& velocity) = 0;

    /// A step of that many seconds, outside the regular physics steps.
    void PhysicStep(float deltaTime) { PhysicStepInternal(deltaTime); }

    virtual void OnEnterToWater() = 0;

    std::vector<Vector3> _collisionPoints;

protected:
    virtual void OnAwake() {}
    virtual void PhysicStepInternal(float deltaTime) = 0;
    virtual void OnContactEnter(const Collision& /*collision*/) {}

    Handle<RigidBody> rb;

private:
    void OnCreate() final;
    void OnPhysicsStep() final;
    void OnCollisionEnter(const Collision& collision) final { OnContactEnter(collision); }
};

/// Passes everything straight to the rigid body on its object.
class PhysicBodyWrapper final : public PhysicBodyBase {
public:
    static void Describe(TypeBuilder<PhysicBodyWrapper>& type);

    Vector3 Velocity() const override;
    void SetVelocity(const Vector3& velocity) override;
    Vector3 AngularVelocity() const override;
    void SetAngularVelocity(const Vector3& velocity) override;
    void OnEnterToWater() override {}

private:
    void PhysicStepInternal(float /*deltaTime*/) override {}
};

} // namespace fennick::sandbox
