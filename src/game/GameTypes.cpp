#include "game/GameTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/city/Building.h"
#include "game/city/CellType.h"
#include "game/city/LevelGenConfig.h"
#include "game/city/LevelGenerator.h"
#include "game/city/LevelGrid.h"
#include "game/city/RandomVisual.h"
#include "game/city/RoadGenerator.h"
#include "game/damage/BuildingsConfig.h"
#include "game/damage/DeformationObject.h"
#include "game/damage/DestroyAllTrigger.h"
#include "game/damage/DestroyableProp.h"
#include "game/damage/ExplosiveBounceAffector.h"
#include "game/damage/ExplosiveSpawner.h"
#include "game/damage/Health.h"
#include "game/damage/HealthProgressBar.h"
#include "game/damage/PhysicsDemolition.h"
#include "game/monster/MonsterAI.h"
#include "game/monster/MonsterAnimations.h"
#include "game/monster/MonsterCollisions.h"

namespace fennick::game {

void RegisterTypes(TypeRegistry& types) {
    // Damage and the city.
    types.Add<Health, HealthProgressBar, BuildingsConfig, PhysicsDemolition, ExplosiveSpawner,
              ExplosiveBounceAffector>();
    types.Add<DestroyableProp, DeformationObject, DestroyAllTrigger>();
    types.Add<GridObject, Road, Props, Building, House, BigBuilding, KeyBuilding>();
    types.Add<CellType, LevelGrid, LevelGenConfig, CellTemplatesHolder, LevelGenerator, RoadGenerator, RandomVisual>();

    // The monster.
    types.Add<MonsterAI, MonsterAnimations, MonsterCollisions>();
}

} // namespace fennick::game
