/*
 * Registers the steam weapon and overrides `Stat`, so the inherited `OnEmitBullet` hands steam
 * stats to each cloud.
 */
#include "sandbox/weapons/steam/SteamProjectileWeapon.h"

namespace fennick::sandbox {

void SteamProjectileWeapon::Describe(TypeBuilder<SteamProjectileWeapon>& type) {
    type.Base<WaterWeapon>().Namespace(SteamNamespace);
}

const SteamStat& SteamProjectileWeapon::Stat() const {
    return SpellDataAs<SteamData>().Stats();
}

} // namespace fennick::sandbox
