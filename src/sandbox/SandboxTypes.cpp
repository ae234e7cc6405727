#include "sandbox/SandboxTypes.h"

#include "engine/data/TypeRegistry.h"
#include "sandbox/damage/DamagablesEffect.h"
#include "sandbox/damage/Damageable.h"
#include "sandbox/player/SinglePlayer.h"
#include "sandbox/spells/SpellsConfig.h"
#include "sandbox/weapons/SimpleProjectileWeapon.h"
#include "sandbox/weapons/laser/LaserData.h"
#include "sandbox/weapons/laser/LaserWeapon.h"
#include "sandbox/weapons/steam/SteamData.h"
#include "sandbox/weapons/steam/SteamProjectile.h"
#include "sandbox/weapons/steam/SteamProjectileWeapon.h"
#include "sandbox/weapons/water/WaterData.h"
#include "sandbox/weapons/water/WaterProjectile.h"
#include "sandbox/weapons/water/WaterWeapon.h"
#include "sandbox/weapons/watercascade/WaterCascadeData.h"
#include "sandbox/weapons/watercascade/WaterCascadeWeapon.h"

namespace fennick::sandbox {

void RegisterTypes(TypeRegistry& types) {
    // Damageables, their sides and what hurts them.
    types.Add<Damageable, DamagablesEffect>();

    // The player object.
    types.Add<SinglePlayer>();

    // Spells and their recipes.
    types.Add<SpellsConfig, SimpleSpellData, CraftViaPickup, CraftViaSpell>();

    // Weapons and projectiles.
    types.Add<SimpleProjectileWeapon, SimpleProjectile>();
    types.Add<LaserData, LaserWeapon>();
    types.Add<WaterData, WaterWeapon, WaterProjectile>();
    types.Add<SteamData, SteamProjectileWeapon, SteamProjectile>();
    types.Add<WaterCascadeData, WaterCascadeWeapon>();
}

} // namespace fennick::sandbox
