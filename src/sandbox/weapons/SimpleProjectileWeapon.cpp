/*
 * Feeds the firing base class the stats of the attached spell and arms each emitted projectile
 * with their damage.
 */
#include "sandbox/weapons/SimpleProjectileWeapon.h"

namespace fennick::sandbox {

void SimpleProjectileWeapon::Describe(TypeBuilder<SimpleProjectileWeapon>& type) {
    type.Base<ProjectileEmitWeapon>();
}

const StatBase& SimpleProjectileWeapon::Stat() const {
    return SpellDataAs<SimpleSpellData>().Stats();
}

void SimpleProjectileWeapon::OnEmitBullet(SimpleProjectile& projectile) {
    // True picks damage; false would heal.
    projectile.Init(Stat().Damage(), true);
}

} // namespace fennick::sandbox
