#include "game/defenders/CurrentMonster.h"

#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/flow/Game.h"
#include "game/flow/Level.h"

// The monster's classes land separately; until they do, no level has a monster.
#if __has_include("game/monster/MonsterSpawner.h")
#define FENNICK_GAME_HAS_MONSTER 1
#include "game/damage/Health.h"
#include "game/monster/MonsterAI.h"
#include "game/monster/MonsterSpawner.h"
#include "presentation/effects/ParticleManager.h"
#endif

namespace fennick::game {

#if FENNICK_GAME_HAS_MONSTER

Handle<MonsterAI> CurrentMonster() {
    const Handle<Game> game = Game::Instance();
    const Handle<Level> level = game ? game->GetCurrentLevel() : Handle<Level>();
    return level ? level->MonsterAI() : Handle<MonsterAI>();
}

Handle<MonsterAI> MonsterOf(const MonsterSpawner& spawner) {
    return spawner.Monster();
}

Transform& MonsterBody(MonsterAI& monster) {
    return monster.GetTransform();
}

Transform& MonsterShootPoint(MonsterAI& monster) {
    const Handle<Transform> point = monster.GetShootPointTransform();
    return point ? *point : monster.GetTransform();
}

void DamageMonster(MonsterAI& monster, int damage) {
    monster.GetHealth().DealDamage(damage);
}

void SpawnMonsterBlood(MonsterAI& monster, const Vector3& point) {
    if (const auto blood = monster.BloodEffect()) {
        presentation::ParticleManager::Instance().SpawnEffect(*blood, point);
    }
}

#else

namespace {

[[noreturn]] void NoMonster() {
    throw InvalidOperationError("This build has no monster");
}

} // namespace

Handle<MonsterAI> CurrentMonster() {
    return {};
}

Handle<MonsterAI> MonsterOf(const MonsterSpawner&) {
    return {};
}

Transform& MonsterBody(MonsterAI&) {
    NoMonster();
}

Transform& MonsterShootPoint(MonsterAI&) {
    NoMonster();
}

void DamageMonster(MonsterAI&, int) {
    NoMonster();
}

void SpawnMonsterBlood(MonsterAI&, const Vector3&) {
    NoMonster();
}

#endif

} // namespace fennick::game
