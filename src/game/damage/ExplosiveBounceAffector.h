#pragma once

#include "engine/core/Delegate.h"
#include "engine/physics/RigidBody.h"
#include "engine/routines/Routine.h"
#include "engine/scene/SceneObject.h"
#include "navigation/movement/MoveToTransform.h"

namespace fennick::game {

/// A piece that an explosion throws away from its epicentre.
class ExplosiveBounceAffector : public Component {
public:
    static void Describe(TypeBuilder<ExplosiveBounceAffector>& type);

    /// Without a body, the piece simply goes.
    void ThrowWithPhysics(const Vector3& _epicenterPos);

    /// Waits, then calls back once.
    Routine CoroLaunchOnComplete(float _delay, Callback _onComplete);

    Handle<RigidBody> rb;
    int affectForce = 500;

private:
    void OnCreate() override { rb = Owner().Find<RigidBody>(); }

    // Kept for the data; nothing reads them.
    Handle<navigation::MoveToTransform> moveToTransform;
    float flySpeed = 15;
    float maxDistanceToThrowAway = 2.7f;
    float launchAutocompleteInTime = 0.6f;
};

} // namespace fennick::game
