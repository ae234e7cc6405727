#pragma once

#include "sandbox/damage/Damageable.h"

namespace fennick::sandbox {

/// A damageable that loses exactly one point per hit, whatever its damage, and is then shielded for a while. So with
/// n points it dies of the n-th hit that lands outside a shield.
class DamagableWithShield final : public Damageable {
public:
    static void Describe(TypeBuilder<DamagableWithShield>& type);

    void DealDamage(int value, Team team, const DamageParameters& damageParameters = {}) override;

    bool IsShielded() const { return _shieldTimer.IsRunning(); }

    /// Drops a running shield.
    void ResetData();

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Lifts a shield whose routine ended before its time.
    void DropEndedShield();
    Routine Shield();
    void ShowShield(bool isShown);

    Handle<SceneObject> _shieldVisual;
    float _duration = 0;
    RoutineHandle _shieldTimer;
};

} // namespace fennick::sandbox
