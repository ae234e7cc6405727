/*
 * Two reactions to the push that a hit may carry, both reading it through the same helper. One
 * adds pushes together and spends them as the body's velocity over the following physics steps;
 * the other keeps just the latest and hands it to the damageable.
 */
#include "sandbox/damage/HitReactions.h"

#include "engine/core/Time.h"
#include "engine/data/TypeBuilder.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "sandbox/damage/RepulsionParameter.h"

namespace fennick::sandbox {

namespace {

// An empty result means that the hit carries no repulsion record, and callers then leave their
// state alone. A push of zero is a result like any other, and does replace the ragdoll's throw.
std::optional<Vector3> PushOf(const DamageParameters& damageParameters) {
    if (const auto* repulsion = FindDamageParameter<RepulsionParameter>(damageParameters)) {
        return repulsion->Direction() * repulsion->Power();
    }
    return std::nullopt;
}

} // namespace

void RepulsionDamagableEffect::Describe(TypeBuilder<RepulsionDamagableEffect>& type) {
    type.Requires<RigidBody>();
}

void RepulsionDamagableEffect::OnCreate() {
    _rb = Owner().Find<RigidBody>();
}

void RepulsionDamagableEffect::TakeDamage(int /*count*/, Damageable::Team /*team*/,
                                          const DamageParameters& damageParameters) {
    if (const std::optional<Vector3> push = PushOf(damageParameters)) {
        AddPunchForce(*push);
    }
}

// Pushes add up and their height is dropped: from rest, (3, 5, 0) and then (1, 0, 2) before the
// next step leave (4, 0, 2).
void RepulsionDamagableEffect::AddPunchForce(const Vector3& power) {
    _currentPunchForce.x += power.x;
    _currentPunchForce.z += power.z;
}

void RepulsionDamagableEffect::OnPhysicsStep() {
    if (!_rb) {
        return;
    }
    // The decay comes before the use, so with a step of 0.02 s a push of 10 moves the body at 9.8
    // first, then at 9.604.
    _currentPunchForce -= _currentPunchForce * Time::Get().PhysicsStep();
    _rb->SetVelocity(_currentPunchForce);
}

void RagdollDirectionDamagableEffect::Describe(TypeBuilder<RagdollDirectionDamagableEffect>&) {}

void RagdollDirectionDamagableEffect::OnCreate() {
    _damagable = Owner().Find<Damageable>();
}

void RagdollDirectionDamagableEffect::TakeDamage(int /*count*/, Damageable::Team /*team*/,
                                                 const DamageParameters& damageParameters) {
    if (const std::optional<Vector3> push = PushOf(damageParameters)) {
        _ragdollPower = *push;
        if (_damagable) {
            _damagable->SetRagdollDir(*push);
        }
    }
}

} // namespace fennick::sandbox
