#pragma once

#include "sandbox/weapons/steam/SteamData.h"
#include "sandbox/weapons/water/WaterWeapon.h"

namespace fennick::sandbox {

/// Puts down clouds of steam where it stands, turned towards the nearest enemy.
class SteamProjectileWeapon final : public WaterWeapon {
public:
    static void Describe(TypeBuilder<SteamProjectileWeapon>& type);

    /// The `SteamStat` of the spell's `SteamData`.
    const SteamStat& Stat() const override;
};

} // namespace fennick::sandbox
