/*
 * Names, in one function, the sandbox types that go into the type registry, grouped by the part of
 * the game they serve. The long include list is there because a type has to be declared before
 * `Add` can take it as a template argument. A new class therefore takes an entry in a group and,
 * unless a listed header already declares it, an include. The function keeps no state of its own:
 * what it adds goes to the caller's `types`.
 */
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
#include "sandbox/jelly/JellyObject.h"
#include "sandbox/obstacles/Booster.h"
#include "sandbox/obstacles/DragObject.h"
#include "sandbox/obstacles/DynamicObstacle.h"
#include "sandbox/obstacles/ObstacleMultiplySpeed.h"
#include "sandbox/obstacles/SceneEventObjects.h"
#include "sandbox/player/PlayerLogic.h"
#include "sandbox/player/SinglePlayer.h"
#include "sandbox/player/VirtualCameraPlayerTargetSetter.h"
#include "sandbox/ragdolls/Ragdoll.h"
#include "sandbox/ragdolls/RagdollBodyParameters.h"
#include "sandbox/ragdolls/RagdollHandler.h"
#include "sandbox/ragdolls/RagdollVisuals.h"
#include "sandbox/spells/SpellCollector.h"
#include "sandbox/spells/SpellsConfig.h"
#include "sandbox/trajectory/PhysicBodyBase.h"
#include "sandbox/trajectory/PhysicCalculatedBody.h"
#include "sandbox/trajectory/TrajectoryCallOptimazed.h"
#include "sandbox/trajectory/TrajectoryDisplay.h"
#include "sandbox/weapons/SimpleProjectileWeapon.h"
#include "sandbox/weapons/circulimpuls/CirculImpulsData.h"
#include "sandbox/weapons/circulimpuls/CirculImpulsProjectile.h"
#include "sandbox/weapons/circulimpuls/CirculImpulsWeapon.h"
#include "sandbox/weapons/laser/LaserData.h"
#include "sandbox/weapons/laser/LaserWeapon.h"
#include "sandbox/weapons/lighting/LightingData.h"
#include "sandbox/weapons/lighting/LightingProjectile.h"
#include "sandbox/weapons/lighting/LightingWeapon.h"
#include "sandbox/weapons/lightingairstrike/LightingAirStrikeData.h"
#include "sandbox/weapons/lightingairstrike/LightingAirStrikeProjectile.h"
#include "sandbox/weapons/lightingairstrike/LightingAirStrikeWeapon.h"
#include "sandbox/weapons/meteor/MeteorData.h"
#include "sandbox/weapons/meteor/MeteorProjectile.h"
#include "sandbox/weapons/meteor/MeteorWeapon.h"
#include "sandbox/weapons/steam/SteamData.h"
#include "sandbox/weapons/steam/SteamProjectile.h"
#include "sandbox/weapons/steam/SteamProjectileWeapon.h"
#include "sandbox/weapons/water/WaterData.h"
#include "sandbox/weapons/water/WaterProjectile.h"
#include "sandbox/weapons/water/WaterWeapon.h"
#include "sandbox/weapons/watercascade/WaterCascadeData.h"
#include "sandbox/weapons/watercascade/WaterCascadeWeapon.h"

namespace fennick::sandbox {

// A type such as `Damageable` supplies a static `Describe` that takes a `TypeBuilder` of itself
// and gives its stored field names. `DamagableWithShield` names `Damageable` as its base there,
// and `DamagablesEffect` marks itself abstract, so a change to the class hierarchy has to be made
// in `Describe` as well as in the class.
void RegisterTypes(TypeRegistry& types) {
    // Damageables, their sides, what hurts them and how they react.
    types.Add<Damageable, DamagableWithShield, DamagableProgressBar, DamagablesEffect>();
    // One header may declare several types: neither of the two effects in this call has an include
    // of its own name.
    types.Add<DamageCollider, Explosion, DamagableKiller, RepulsionDamagableEffect, RagdollDirectionDamagableEffect,
              BloadEmitor>();

    // The player object.
    types.Add<SinglePlayer, PlayerLogic, VirtualCameraPlayerTargetSetter>();

    // Ragdolls.
    types.Add<Ragdoll, RagdollBodyParameters, RagdollHandler, Bone, BonePhysics, RagdollVisuals>();

    // Enemies and their minds.
    types.Add<AIConfig, Enemy, AIFollowPlayer, CloseCombatEnemy, RangeAttackEnemy, LookAtNearestEnemy, EnemyAnimator,
              EnemyTowerAnimator, EnemyDeathAnimation, SkillVFX, DestroyObjectOverTime>();

    // Trajectory previews and the bodies that a pre-simulation puts back.
    types.Add<TrajectoryConfig, TrajectoryBase, TrajectoryDisplay, TrajectoryCallOptimazed>();
    // `PhysicReact` and `PhysicBodyWrapper` have no include of their own name either, so check
    // what a header declares before dropping an include that seems unused.
    types.Add<PhysicCalculatedBody, PhysicReact, PhysicBodyBase, PhysicBodyWrapper>();

    // Level pieces: obstacles, props and the jelly.
    types.Add<DynamicObstacle, Moving, Rotating, ObstacleMultiplySpeed, Booster, DragObject, DestroyObject,
              CreateObject>();
    // Part of the level pieces above. The calls share one `types`, so a group may be spread over
    // several of them.
    types.Add<JellyObject>();

    // Spells, their recipes and the player's spell holder.
    types.Add<SpellsConfig, SimpleSpellData, CraftViaPickup, CraftViaSpell, SpellCollector>();

    // Weapons and projectiles.
    types.Add<SimpleProjectileWeapon, SimpleProjectile>();
    // From here each weapon family has its own call, with the data type first, then the weapon,
    // then the projectile where there is one. A family can so be added or taken out as a single
    // line together with its includes.
    types.Add<CirculImpulsData, CirculImpulsWeapon, CirculImpulsProjectile>();
    types.Add<LightingData, LightingWeapon, LightingProjectile>();
    types.Add<MeteorData, MeteorWeapon, MeteorProjectile>();
    types.Add<LightingAirStrikeData, LightingAirStrikeWeapon, LightingAirStrikeProjectile>();
    // This family has no projectile type: it registers two types, where the meteor's registers
    // three.
    types.Add<LaserData, LaserWeapon>();
    types.Add<WaterData, WaterWeapon, WaterProjectile>();
    // The weapon breaks the naming pattern of its neighbours: a search for `SteamWeapon` finds
    // nothing here.
    types.Add<SteamData, SteamProjectileWeapon, SteamProjectile>();
    // A family of its own despite the prefix it shares with `WaterData`; like the laser's, it has
    // no projectile type.
    types.Add<WaterCascadeData, WaterCascadeWeapon>();
}

} // namespace fennick::sandbox
