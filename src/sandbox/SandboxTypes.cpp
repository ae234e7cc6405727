#include "sandbox/SandboxTypes.h"

#include "engine/data/TypeRegistry.h"
#include "sandbox/damage/DamagablesEffect.h"
#include "sandbox/damage/Damageable.h"
#include "sandbox/jelly/JellyObject.h"
#include "sandbox/obstacles/Booster.h"
#include "sandbox/obstacles/DragObject.h"
#include "sandbox/obstacles/DynamicObstacle.h"
#include "sandbox/obstacles/ObstacleMultiplySpeed.h"
#include "sandbox/obstacles/SceneEventObjects.h"
#include "sandbox/player/SinglePlayer.h"
#include "sandbox/spells/SpellsConfig.h"
#include "sandbox/trajectory/PhysicBodyBase.h"
#include "sandbox/trajectory/PhysicCalculatedBody.h"
#include "sandbox/trajectory/TrajectoryCallOptimazed.h"
#include "sandbox/trajectory/TrajectoryDisplay.h"
#include "sandbox/weapons/SimpleProjectileWeapon.h"

namespace fennick::sandbox {

void RegisterTypes(TypeRegistry& types) {
    // Damageables, their sides and what hurts them.
    types.Add<Damageable, DamagablesEffect>();

    // The player object.
    types.Add<SinglePlayer>();

    // Trajectory previews and the bodies that a pre-simulation puts back.
    types.Add<TrajectoryConfig, TrajectoryBase, TrajectoryDisplay, TrajectoryCallOptimazed>();
    types.Add<PhysicCalculatedBody, PhysicReact, PhysicBodyBase, PhysicBodyWrapper>();

    // Level pieces: obstacles, props and the jelly.
    types.Add<DynamicObstacle, Moving, Rotating, ObstacleMultiplySpeed, Booster, DragObject, DestroyObject,
              CreateObject>();
    types.Add<JellyObject>();

    // Spells and their recipes.
    types.Add<SpellsConfig, SimpleSpellData, CraftViaPickup, CraftViaSpell>();

    // Weapons and projectiles.
    types.Add<SimpleProjectileWeapon, SimpleProjectile>();
}

} // namespace fennick::sandbox
