#pragma once

#include "sandbox/weapons/SimpleProjectileWeapon.h"

namespace fennick::sandbox {

/// Fires bolts that turn from each enemy they strike to the next.
class LightingWeapon final : public SimpleProjectileWeapon {
public:
    static void Describe(TypeBuilder<LightingWeapon>& type);

    /// The `LightingStat` of the spell's `LightingData`.
    const StatBase& Stat() const override;

protected:
    void OnEmitBullet(SimpleProjectile& projectile) override;
};

} // namespace fennick::sandbox
