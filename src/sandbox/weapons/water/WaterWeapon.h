#pragma once

#include "sandbox/weapons/SimpleProjectileWeapon.h"
#include "sandbox/weapons/water/WaterData.h"

namespace fennick::sandbox {

/// Fires blobs of water that push what they hit.
class WaterWeapon : public SimpleProjectileWeapon {
public:
    static void Describe(TypeBuilder<WaterWeapon>& type);

    /// The `WaterStat` of the spell's `WaterData`.
    const WaterStat& Stat() const override;

    /// Water takes no synergy.
    void AddSynergySpell(PickupType type) override;

protected:
    void OnEmitBullet(SimpleProjectile& projectile) override;
};

} // namespace fennick::sandbox
