#pragma once

#include "sandbox/weapons/SimpleProjectileWeapon.h"

namespace fennick::sandbox {

/// Throws meteors in a high arc, which blast what lies under them where they come down.
class MeteorWeapon final : public SimpleProjectileWeapon {
public:
    static void Describe(TypeBuilder<MeteorWeapon>& type);

    /// The `MeteorStats` of the spell's `MeteorData`.
    const StatBase& Stat() const override;

protected:
    void OnEmitBullet(SimpleProjectile& projectile) override;
};

} // namespace fennick::sandbox
