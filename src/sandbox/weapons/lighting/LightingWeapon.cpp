/*
 * Fires bolts through the shared projectile weapon and gives each its ricochets from the spell's
 * stats.
 */
#include "sandbox/weapons/lighting/LightingWeapon.h"

#include "sandbox/weapons/lighting/LightingData.h"
#include "sandbox/weapons/lighting/LightingProjectile.h"

namespace fennick::sandbox {

void LightingWeapon::Describe(TypeBuilder<LightingWeapon>& type) {
    type.Base<SimpleProjectileWeapon>().Namespace(LightingNamespace);
}

const StatBase& LightingWeapon::Stat() const {
    return SpellDataAs<LightingData>().Stats();
}

void LightingWeapon::OnEmitBullet(SimpleProjectile& projectile) {
    SimpleProjectileWeapon::OnEmitBullet(projectile);
    // Each bolt counts down its own copy. Given 2, a bolt that finds a further target every time
    // ends with its third strike.
    ProjectileAs<LightingProjectile>(projectile).InitLighting(SpellDataAs<LightingData>().Stats().RicochetCount());
}

} // namespace fennick::sandbox
