/*
 * Connects the engine's create and physics step callbacks to the hooks that derived bodies
 * override, and forwards the wrapper's velocities to its rigid body.
 */
#include "sandbox/trajectory/PhysicBodyBase.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace fennick::sandbox {

void PhysicBodyBase::Describe(TypeBuilder<PhysicBodyBase>& type) {
    type.Abstract();
}

void PhysicBodyBase::OnCreate() {
    // Looked up before OnAwake, so a derived class can already use rb there.
    rb = Owner().Find<RigidBody>();
    OnAwake();
}

void PhysicBodyBase::OnPhysicsStep() {
    // PhysicStep ends in the same hook, with a step length chosen by its caller.
    PhysicStepInternal(Time::Get().PhysicsStep());
}

void PhysicBodyWrapper::Describe(TypeBuilder<PhysicBodyWrapper>& type) {
    type.Base<PhysicBodyBase>().Requires<RigidBody>();
}

Vector3 PhysicBodyWrapper::Velocity() const {
    // Without a rigid body the getters log and return a default vector, and the setters log and
    // change nothing.
    if (!rb) {
        Log::Info("velocity get");
        return {};
    }
    return rb->Velocity();
}

void PhysicBodyWrapper::SetVelocity(const Vector3& velocity) {
    if (!rb) {
        Log::Info("velocity set");
        return;
    }
    rb->SetVelocity(velocity);
}

Vector3 PhysicBodyWrapper::AngularVelocity() const {
    if (!rb) {
        Log::Info("angular velocity get");
        return {};
    }
    return rb->AngularVelocity();
}

void PhysicBodyWrapper::SetAngularVelocity(const Vector3& velocity) {
    if (!rb) {
        Log::Info("angular velocity set");
        return;
    }
    rb->SetAngularVelocity(velocity);
}

} // namespace fennick::sandbox
