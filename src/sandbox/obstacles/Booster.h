#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/scene/Transform.h"

namespace fennick::sandbox {

/// A jump pad: the player who steps into its trigger is thrown onto the target point.
class Booster final : public Component {
public:
    static void Describe(TypeBuilder<Booster>& type);

    /// Throws the body onto the target at the booster's angle, when the target can be reached at all.
    void Jump(RigidBody& rb);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnDebugDrawSelected(DebugDraw& draw) override;

    Handle<Transform> _target;
    /// Of the throw above the ground, in degrees.
    float _angle = 45;
};

} // namespace fennick::sandbox
