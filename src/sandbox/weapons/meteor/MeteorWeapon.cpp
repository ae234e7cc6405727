/*
 * Throws meteors through the shared projectile weapon and launches each at the angle in its
 * spell's stats.
 */
#include "sandbox/weapons/meteor/MeteorWeapon.h"

#include "sandbox/weapons/meteor/MeteorData.h"
#include "sandbox/weapons/meteor/MeteorProjectile.h"

namespace fennick::sandbox {

void MeteorWeapon::Describe(TypeBuilder<MeteorWeapon>& type) {
    type.Base<SimpleProjectileWeapon>().Namespace(MeteorNamespace);
}

const StatBase& MeteorWeapon::Stat() const {
    return SpellDataAs<MeteorData>().Stats();
}

void MeteorWeapon::OnEmitBullet(SimpleProjectile& projectile) {
    // The base set-up goes first, because `InitMeteor` reads the projectile's spell, target and
    // facing.
    SimpleProjectileWeapon::OnEmitBullet(projectile);
    ProjectileAs<MeteorProjectile>(projectile).InitMeteor(SpellDataAs<MeteorData>().Stats().Angle());
}

} // namespace fennick::sandbox
