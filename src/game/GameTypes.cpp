/*
 * Names the game's types to the type registry in one function, in calls grouped by subject. The
 * types are passed as template arguments, and the includes above supply their declarations. Some
 * headers supply several types, so the includes and the lists do not match one to one: Building.h
 * alone brings Building, House, BigBuilding and KeyBuilding.
 */
#include "game/GameTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/camera/SightKeeper.h"
#include "game/city/Building.h"
#include "game/city/CellType.h"
#include "game/city/LevelGenConfig.h"
#include "game/city/LevelGenerator.h"
#include "game/city/LevelGrid.h"
#include "game/city/RandomVisual.h"
#include "game/city/RoadGenerator.h"
#include "game/city/Trap.h"
#include "game/damage/BuildingsConfig.h"
#include "game/damage/CivilianExplosionEffect.h"
#include "game/damage/DeformationObject.h"
#include "game/damage/DestroyAllTrigger.h"
#include "game/damage/DestroyableProp.h"
#include "game/damage/ExplosiveBounceAffector.h"
#include "game/damage/ExplosiveSpawner.h"
#include "game/damage/Health.h"
#include "game/damage/HealthExplosiveSpawner.h"
#include "game/damage/HealthProgressBar.h"
#include "game/damage/LevelProgressUI.h"
#include "game/damage/PhysicsDemolition.h"
#include "game/defenders/Firearms.h"
#include "game/defenders/HelicopterAI.h"
#include "game/defenders/ProjectileBullet.h"
#include "game/defenders/Squad.h"
#include "game/defenders/SquadAI.h"
#include "game/defenders/UnitAI.h"
#include "game/defenders/UnitAnimations.h"
#include "game/defenders/UnitsSpawner.h"
#include "game/flow/Game.h"
#include "game/flow/Level.h"
#include "game/flow/LevelProgressionConfig.h"
#include "game/flow/LevelsHandler.h"
#include "game/flow/LoadingConfig.h"
#include "game/flow/MainLoader.h"
#include "game/flow/SplashPopup.h"
#include "game/monster/MonsterAI.h"
#include "game/monster/MonsterAnimations.h"
#include "game/monster/MonsterCollisions.h"
#include "game/monster/MonsterCutScene.h"
#include "game/monster/MonsterSpawner.h"
#include "game/screens/GameLogicPopups.h"
#include "game/screens/GameScreen.h"
#include "game/screens/KeyBuildingSlots.h"
#include "game/screens/PopupsManager.h"
#include "game/screens/ResultPopups.h"
#include "game/screens/SettingsPopup.h"
#include "game/screens/StartGamePopup.h"
#include "game/skills/LimitedSkillButton.h"
#include "game/skills/Mine.h"
#include "game/skills/MineSpawner.h"
#include "game/skills/SkillButton.h"
#include "game/skills/SkillEnumReward.h"
#include "game/skills/SniperShot.h"
#include "game/skills/SpawnZone.h"
#include "game/tutorial/TutButton.h"
#include "game/tutorial/TutControl.h"
#include "game/tutorial/TutorialClickControl.h"
#include "game/tutorial/TutorialPopup.h"

namespace fennick::game {

// A type that is renamed or removed stops the build here until its entry follows. The reverse goes
// unnoticed: a new type that is missing from these lists still compiles, since nothing here checks
// that they are complete. Components of the foundation namespace, such as CanvasHelper, are not
// among them.
void RegisterTypes(TypeRegistry& types) {
    // Damage and the city.
    types.Add<Health, HealthProgressBar, BuildingsConfig, PhysicsDemolition, ExplosiveSpawner,
              ExplosiveBounceAffector>();
    types.Add<DestroyableProp, DeformationObject, DestroyAllTrigger>();
    // Runs from base to derived: Building names GridObject as its base in its Describe, and
    // BigBuilding and KeyBuilding name Building in theirs. GridObject has no include of its own
    // above; it arrives through Building.h.
    types.Add<GridObject, Road, Props, Building, House, BigBuilding, KeyBuilding, Trap>();
    types.Add<HealthExplosiveSpawner, CivilianExplosionEffect, LevelProgressUI>();
    types.Add<CellType, LevelGrid, LevelGenConfig, CellTemplatesHolder, LevelGenerator, RoadGenerator, RandomVisual>();

    // The flow from the loading screen to a level and back, its screens and the tutorial.
    types.Add<Game, Level, LevelProgressionConfig, LevelsHandler, LoadingConfig, MainLoader, SplashPopup>();
    types.Add<GameScreen, PopupsManager, StartGamePopup, WinPopup, LosePopup, WinPopupAddit, LosePopupAddit,
              SettingsPopup, PausePopup, LicensePopup, BonusLevelPopup, ChestPopup>();
    // TutObject has no header of its own name; it comes in with one of the others.
    types.Add<TutControl, TutButton, TutObject, TutorialClickControl, TutorialPopup>();
    types.Add<KeyBuildingSlots>();
    // Its Describe also checks the two settings after they are read, an alpha from 0 to 1 and a
    // fade time of 0 or more.
    types.Add<SightKeeper>();

    // The monster.
    types.Add<MonsterAI, MonsterAnimations, MonsterCollisions, MonsterSpawner, MonsterCutScene>();

    // Skills and defenders.
    types.Add<SkillEnumReward, SkillButton, LimitedSkillButton, SpawnZone, SniperShot, MineSpawner, Mine>();
    // UnitCollisions and SquadCollisions have no include named after them either, so dropping a
    // header that seems unused can break this list.
    types.Add<ProjectileBullet, Firearms, UnitsSpawner, Squad, SquadAI, UnitAI, UnitAnimations, UnitCollisions,
              SquadCollisions, HelicopterAI>();
}

} // namespace fennick::game
