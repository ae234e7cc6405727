#pragma once

#include "sandbox/weapons/ProjectileEmitWeapon.h"
#include "sandbox/weapons/SimpleProjectile.h"

namespace fennick::sandbox {

/// Fires simple projectiles that deal the spell's damage.
class SimpleProjectileWeapon : public ProjectileEmitWeapon<SimpleProjectile, StatBase> {
public:
    static void Describe(TypeBuilder<SimpleProjectileWeapon>& type);

    /// The stats of the spell's `SimpleSpellData`. Data of another kind throws an `InvalidOperationError`.
    const StatBase& Stat() const override;

protected:
    void OnEmitBullet(SimpleProjectile& projectile) override;
};

} // namespace fennick::sandbox
