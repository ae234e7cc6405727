/*
 * Hands the pulse spell's stats to the shared projectile weapon; a spell with another kind of data
 * record throws instead.
 */
#include "sandbox/weapons/circulimpuls/CirculImpulsWeapon.h"

#include "sandbox/weapons/circulimpuls/CirculImpulsData.h"

namespace fennick::sandbox {

void CirculImpulsWeapon::Describe(TypeBuilder<CirculImpulsWeapon>& type) {
    type.Base<SimpleProjectileWeapon>().Namespace(CirculImpulsNamespace);
}

const StatBase& CirculImpulsWeapon::Stat() const {
    return SpellDataAs<CirculImpulsData>().Stats();
}

} // namespace fennick::sandbox
