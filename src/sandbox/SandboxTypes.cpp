#include "sandbox/SandboxTypes.h"

#include "engine/data/TypeRegistry.h"
#include "sandbox/damage/DamagablesEffect.h"
#include "sandbox/damage/Damageable.h"
#include "sandbox/enemies/AIConfig.h"
#include "sandbox/enemies/AIFollowPlayer.h"
#include "sandbox/enemies/CloseCombatEnemy.h"
#include "sandbox/enemies/DestroyObjectOverTime.h"
#include "sandbox/enemies/Enemy.h"
#include "sandbox/enemies/EnemyAnimator.h"
#include "sandbox/enemies/EnemyDeathAnimation.h"
#include "sandbox/enemies/LookAtNearestEnemy.h"
#include "sandbox/enemies/RangeAttackEnemy.h"
#include "sandbox/enemies/SkillVFX.h"
#include "sandbox/player/SinglePlayer.h"
#include "sandbox/ragdolls/Ragdoll.h"
#include "sandbox/ragdolls/RagdollBodyParameters.h"
#include "sandbox/ragdolls/RagdollHandler.h"
#include "sandbox/ragdolls/RagdollVisuals.h"
#include "sandbox/spells/SpellsConfig.h"
#include "sandbox/weapons/SimpleProjectileWeapon.h"

namespace fennick::sandbox {

void RegisterTypes(TypeRegistry& types) {
    // Damageables, their sides and what hurts them.
    types.Add<Damageable, DamagablesEffect>();

    // The player object.
    types.Add<SinglePlayer>();

    // Ragdolls.
    types.Add<Ragdoll, RagdollBodyParameters, RagdollHandler, Bone, BonePhysics, RagdollVisuals>();

    // Enemies and their minds.
    types.Add<AIConfig, Enemy, AIFollowPlayer, CloseCombatEnemy, RangeAttackEnemy, LookAtNearestEnemy, EnemyAnimator,
              EnemyTowerAnimator, EnemyDeathAnimation, SkillVFX, DestroyObjectOverTime>();

    // Spells and their recipes.
    types.Add<SpellsConfig, SimpleSpellData, CraftViaPickup, CraftViaSpell>();

    // Weapons and projectiles.
    types.Add<SimpleProjectileWeapon, SimpleProjectile>();
}

} // namespace fennick::sandbox
