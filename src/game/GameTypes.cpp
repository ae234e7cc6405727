#include "game/GameTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/damage/BuildingsConfig.h"
#include "game/damage/DeformationObject.h"
#include "game/damage/DestroyAllTrigger.h"
#include "game/damage/DestroyableProp.h"
#include "game/damage/ExplosiveBounceAffector.h"
#include "game/damage/ExplosiveSpawner.h"
#include "game/damage/Health.h"
#include "game/damage/HealthProgressBar.h"
#include "game/damage/PhysicsDemolition.h"

namespace fennick::game {

void RegisterTypes(TypeRegistry& types) {
    // Damage and the city.
    types.Add<Health, HealthProgressBar, BuildingsConfig, PhysicsDemolition, ExplosiveSpawner,
              ExplosiveBounceAffector>();
    types.Add<DestroyableProp, DeformationObject, DestroyAllTrigger>();
}

} // namespace fennick::game
