#pragma once

#include "engine/physics/RigidBody.h"
#include "sandbox/damage/DamagablesEffect.h"

namespace fennick::sandbox {

/// Drives its rigid body with the horizontal pushes of the hits it takes, which die away at the rate of one
/// second: after a step of 0.02 s, 98% is left. The body moves at that push alone, whatever else acts on it.
class RepulsionDamagableEffect : public DamagablesEffect {
public:
    static void Describe(TypeBuilder<RepulsionDamagableEffect>& type);

    void TakeDamage(int count, Damageable::Team team, const DamageParameters& damageParameters) override;

    /// Adds its horizontal part to the push.
    virtual void AddPunchForce(const Vector3& power);

    const Vector3& CurrentPunchForce() const { return _currentPunchForce; }

protected:
    void OnCreate() override;

private:
    void OnPhysicsStep() override;

    Vector3 _currentPunchForce{};
    Handle<RigidBody> _rb;
};

/// Keeps the push of the last hit that carried one, and gives it to its damageable as the throw of its ragdoll.
class RagdollDirectionDamagableEffect final : public DamagablesEffect {
public:
    static void Describe(TypeBuilder<RagdollDirectionDamagableEffect>& type);

    void TakeDamage(int count, Damageable::Team team, const DamageParameters& damageParameters) override;

    const Vector3& RagdollPower() const { return _ragdollPower; }

private:
    void OnCreate() override;

    Vector3 _ragdollPower{};
    Handle<Damageable> _damagable;
};

} // namespace fennick::sandbox
