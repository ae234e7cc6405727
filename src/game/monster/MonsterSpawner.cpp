/*
 * Picks a spawn config, then one of its cut scenes at random, and creates the monster when that
 * cut scene calls back. Init leads the way and stores the health first, because CreateMonster
 * reads it only later, in the middle of the scene. The last type is static, so it is shared by all
 * spawners, and it changes when a monster is really created, not when one is chosen.
 */
#include "game/monster/MonsterSpawner.h"

#include "engine/core/Log.h"
#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"
#include "engine/math/Random.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "game/damage/Health.h"
#include "game/flow/Game.h"
#include "game/flow/LevelsHandler.h"
#include "game/monster/MonsterAI.h"
#include "game/monster/MonsterCutScene.h"

namespace fennick::game {

// The member ends in an underscore because `template` is a C++ keyword; the registered name does
// without it.
void MonsterSpawnConfig::Describe(TypeBuilder<MonsterSpawnConfig>& type) {
    type.Field("type", &MonsterSpawnConfig::type)
        .Field("template", &MonsterSpawnConfig::template_)
        .Field("cutSceneSetups", &MonsterSpawnConfig::cutSceneSetups);
}

void MonsterSpawner::Describe(TypeBuilder<MonsterSpawner>& type) {
    type.Namespace("Corvane.Fennick.Runtime.Level")
        .Field("_spawnConfigs", &MonsterSpawner::_spawnConfigs)
        .Field("_customMonster", &MonsterSpawner::_customMonster)
        .Field("_customMonsterType", &MonsterSpawner::_customMonsterType)
        .Field("_monsterHealth", &MonsterSpawner::_monsterHealth)
        .Field("_monsterForFirstLevel", &MonsterSpawner::_monsterForFirstLevel);
}

void MonsterSpawner::Init(int monsterHealth) {
    _monsterHealth = monsterHealth;
    const Handle<Game> game = Game::Instance();
    // Without a Game the level counts as a later one and the draw is random.
    const bool isFirstLevel = game && game->GetLevelsHandler().IsFirstLevel();
    if (const MonsterSpawnConfig* config = ChooseSpawnConfig(isFirstLevel)) {
        StartSpawnMonster(*config);
    }
}

const MonsterSpawnConfig* MonsterSpawner::ChooseSpawnConfig(bool isFirstLevel) const {
    // The custom type goes before the first level's, so it holds on that level too.
    if (_customMonster) {
        return FindConfig(_customMonsterType);
    }
    if (isFirstLevel) {
        return FindConfig(_monsterForFirstLevel);
    }
    if (_spawnConfigs.empty()) {
        Log::Error("The monster spawner has no spawn configs");
        return nullptr;
    }
    // Drawing among the other types only is the same as drawing again until another type comes, but it ends even
    // when every config has the last type; then any of them will do.
    std::vector<const MonsterSpawnConfig*> others;
    // With configs for Cthulhu, Monkey and Tuvvy and Monkey as the last type, `others` holds two
    // pointers and the draw below yields index 0 or 1. Two configs of one type count as two
    // chances. The pointers lead into `_spawnConfigs` and stay valid as long as that vector is not
    // changed.
    for (const MonsterSpawnConfig& config : _spawnConfigs) {
        if (config.type != *lastMonsterType) {
            others.push_back(&config);
        }
    }
    if (others.empty()) {
        return &_spawnConfigs[Random::Get().Range(0, static_cast<int>(_spawnConfigs.size()))];
    }
    return others[Random::Get().Range(0, static_cast<int>(others.size()))];
}

const MonsterSpawnConfig* MonsterSpawner::FindConfig(MonsterType type) const {
    // When several configs share a type, the first in the list wins.
    for (const MonsterSpawnConfig& config : _spawnConfigs) {
        if (config.type == type) {
            return &config;
        }
    }
    Log::Error("No spawn config of the monster spawner brings a monster of type {}", EnumName(type));
    return nullptr;
}

void MonsterSpawner::StartSpawnMonster(const MonsterSpawnConfig& config) {
    // An empty list has no index to draw, so the level goes on without a monster.
    if (config.cutSceneSetups.empty()) {
        Log::Error("The spawn config of {} has no cut scene", EnumName(config.type));
        return;
    }
    const int index = Random::Get().Range(0, static_cast<int>(config.cutSceneSetups.size()));
    const Handle<MonsterCutScene> cutScene = config.cutSceneSetups[index];
    // The config may move while the cut scene runs, so the callback keeps a copy.
    cutScene->Play({this, [this, config, cutScene] { CreateMonster(config, cutScene->SpawnPoint()); }});
}

void MonsterSpawner::CreateMonster(const MonsterSpawnConfig& config, const Transform& spawnPoint) {
    MonsterAI& monster = Instantiate(
        *config.template_, {.parent = Owner(), .position = spawnPoint.Position(), .rotation = spawnPoint.Rotation()});
    _monster = monster;
    Health& health = monster.GetHealth();
    // The maximum is set before the reset, so that the reset already works with this level's
    // health.
    health.SetMaxHealth(_monsterHealth);
    health.Reset();
    *lastMonsterType = config.type;
}

} // namespace fennick::game
