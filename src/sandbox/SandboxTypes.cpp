#include "sandbox/SandboxTypes.h"

#include "engine/data/TypeRegistry.h"
#include "sandbox/damage/DamagablesEffect.h"
#include "sandbox/damage/Damageable.h"
#include "sandbox/player/SinglePlayer.h"
#include "sandbox/spells/SpellCollector.h"
#include "sandbox/weapons/SimpleProjectileWeapon.h"

namespace fennick::sandbox {

void RegisterTypes(TypeRegistry& types) {
    // Damageables, their sides and what hurts them.
    types.Add<Damageable, DamagablesEffect>();

    // The player object.
    types.Add<SinglePlayer>();

    // Spells, their recipes and the player's spell holder.
    types.Add<SpellsConfig, SimpleSpellData, CraftViaPickup, CraftViaSpell, SpellCollector>();

    // Weapons and projectiles.
    types.Add<SimpleProjectileWeapon, SimpleProjectile>();
}

} // namespace fennick::sandbox
