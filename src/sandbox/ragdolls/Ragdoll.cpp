/*
 * Switches a whole set of bodies and colliders between animated and limp in one call, then raises
 * the wired event for the new state. The state is not remembered, so a repeated call does the work
 * and raises the event again.
 */
#include "sandbox/ragdolls/Ragdoll.h"

#include "engine/data/References.h"

namespace fennick::sandbox {

void Ragdoll::Describe(TypeBuilder<Ragdoll>& type) {
    type.Field("_mass", &Ragdoll::_mass)
        .Field("_rbs", &Ragdoll::_rbs)
        .Field("_centerBody", &Ragdoll::_centerBody)
        .Field("_colliders", &Ragdoll::_colliders)
        .Field("_onEnableRagdoll", &Ragdoll::_onEnableRagdoll)
        .Field("_onDisableRagdoll", &Ragdoll::_onDisableRagdoll)
        .Operation("SetRagdollActive", &Ragdoll::SetRagdollActive);
}

void Ragdoll::SetRagdollActive(bool isActive) {
    // With the default `_mass` of 20 and 8 bodies, each gets 2.5. The test for an empty list
    // avoids a division by zero.
    const float share = _rbs.empty() ? _mass : _mass / static_cast<float>(_rbs.size());
    for (const Handle<RigidBody>& body : _rbs) {
        if (body) {
            body->SetKinematic(!isActive);
            body->SetMass(share);
        }
    }
    for (const Handle<Collider>& collider : _colliders) {
        if (collider) {
            collider->SetEnabled(isActive);
        }
    }
    (isActive ? _onEnableRagdoll : _onDisableRagdoll).Invoke();
}

} // namespace fennick::sandbox
