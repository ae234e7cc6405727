#pragma once

#include "sandbox/weapons/WeaponBase.h"

namespace fennick::sandbox {

class LightingAirStrikeProjectile;

/// Calls down its spell's strikes one by one at random points of its life box, and then has used its one bullet.
class LightingAirStrikeWeapon final : public WeaponBase {
public:
    static void Describe(TypeBuilder<LightingAirStrikeWeapon>& type);

    /// Those of the spell's `LightingAirStrikeData`.
    const StatBase& BaseStats() const override;

    /// Always 1.
    int SetStartBulletCount() const override { return 1; }

    int RemainAmmo() const { return _remainAmmo; }

private:
    void OnStartUse_Internal() override;
    void OnStartShot() override;
    void OnEndShot() override;
    void OnEnable() override;

    void RefillOnCount(int count);
    Routine Strike();
    void CreateStrike();

    Asset<LightingAirStrikeProjectile> _projectile;
    RoutineHandle _strikeRoutine;
    int _remainAmmo = 0;
};

} // namespace fennick::sandbox
