#pragma once

#include "engine/data/WiredEvent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

#include <vector>

namespace fennick::sandbox {

/// Turns a character's jointed bodies between following its animation and falling limp, all at once. It starts
/// switched off.
class Ragdoll final : public Component {
public:
    static void Describe(TypeBuilder<Ragdoll>& type);

    /// On, the bodies are dynamic and their colliders enabled; off, kinematic and disabled. Either way the total
    /// mass is shared out evenly.
    void SetRagdollActive(bool isActive);

    /// The body that a push at death is given.
    Handle<RigidBody> CenterBody() const { return _centerBody; }

private:
    void OnCreate() override { SetRagdollActive(false); }

    float _mass = 20;
    std::vector<Handle<RigidBody>> _rbs;
    Handle<RigidBody> _centerBody;
    std::vector<Handle<Collider>> _colliders;
    WiredEvent<> _onEnableRagdoll;
    WiredEvent<> _onDisableRagdoll;
};

} // namespace fennick::sandbox
