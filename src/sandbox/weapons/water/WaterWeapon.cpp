/*
 * Supplies water stats from the weapon's spell and passes them to each blob as it is emitted.
 */
#include "sandbox/weapons/water/WaterWeapon.h"

#include "sandbox/weapons/water/WaterProjectile.h"

namespace fennick::sandbox {

void WaterWeapon::Describe(TypeBuilder<WaterWeapon>& type) {
    type.Base<SimpleProjectileWeapon>().Namespace(WaterNamespace);
}

const WaterStat& WaterWeapon::Stat() const {
    return SpellDataAs<WaterData>().Stats();
}

void WaterWeapon::AddSynergySpell(PickupType /*type*/) {}

void WaterWeapon::OnEmitBullet(SimpleProjectile& projectile) {
    SimpleProjectileWeapon::OnEmitBullet(projectile);
    // The pointer aims at the stats but shares ownership of the spell, which therefore lives as
    // long as the blob needs it.
    ProjectileAs<WaterProjectile>(projectile).InitWater(std::shared_ptr<const WaterStat>(SharedSpell(), &Stat()));
}

} // namespace fennick::sandbox
