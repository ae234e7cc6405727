#include "sandbox/SandboxTypes.h"

#include "engine/data/TypeRegistry.h"
#include "sandbox/damage/BloadEmitor.h"
#include "sandbox/damage/DamagableKiller.h"
#include "sandbox/damage/DamagableProgressBar.h"
#include "sandbox/damage/DamagableWithShield.h"
#include "sandbox/damage/DamagablesEffect.h"
#include "sandbox/damage/DamageCollider.h"
#include "sandbox/damage/Damageable.h"
#include "sandbox/damage/Explosion.h"
#include "sandbox/damage/HitReactions.h"
#include "sandbox/player/PlayerLogic.h"
#include "sandbox/player/SinglePlayer.h"
#include "sandbox/player/VirtualCameraPlayerTargetSetter.h"
#include "sandbox/spells/SpellsConfig.h"
#include "sandbox/weapons/SimpleProjectileWeapon.h"

namespace fennick::sandbox {

void RegisterTypes(TypeRegistry& types) {
    // Damageables, their sides, what hurts them and how they react.
    types.Add<Damageable, DamagableWithShield, DamagableProgressBar, DamagablesEffect>();
    types.Add<DamageCollider, Explosion, DamagableKiller, RepulsionDamagableEffect, RagdollDirectionDamagableEffect,
              BloadEmitor>();

    // The player object.
    types.Add<SinglePlayer, PlayerLogic, VirtualCameraPlayerTargetSetter>();

    // Spells and their recipes.
    types.Add<SpellsConfig, SimpleSpellData, CraftViaPickup, CraftViaSpell>();

    // Weapons and projectiles.
    types.Add<SimpleProjectileWeapon, SimpleProjectile>();
}

} // namespace fennick::sandbox
