#include "game/defenders/CurrentMonster.h"

#include "engine/core/Static.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/damage/Health.h"
#include "game/flow/Game.h"
#include "game/flow/Level.h"
#include "game/monster/MonsterAI.h"
#include "game/monster/MonsterSpawner.h"
#include "presentation/effects/ParticleManager.h"

namespace fennick::game {

namespace {

/// The monster placed in the level found last, as squads and the helicopter ask every frame.
Static<Handle<MonsterAI>> LastMonster;

} // namespace

Handle<MonsterAI> CurrentMonster() {
    const Handle<Game> game = Game::Instance();
    const Handle<Level> level = game ? game->GetCurrentLevel() : Handle<Level>();
    if (!level) {
        return {};
    }
    if (const Handle<MonsterAI> spawned = level->MonsterAI()) {
        return spawned;
    }
    // A level made by hand may place its monster itself.
    Handle<MonsterAI>& last = *LastMonster;
    if (!last || last->IsDoomed() || !last->Owner().IsWithin(level->Owner())) {
        last = level->Owner().FindInChildren<MonsterAI>();
    }
    return last;
}

Handle<MonsterAI> MonsterOf(const MonsterSpawner& spawner) {
    return spawner.Monster();
}

Handle<MonsterAI> FindMonster(const SceneObject& object) {
    return object.Find<MonsterAI>();
}

Transform& MonsterBody(MonsterAI& monster) {
    return monster.GetTransform();
}

std::optional<Vector3> MonsterTargetPos(MonsterAI& monster) {
    // A key building whose object is already gone gives no direction either.
    if (monster.KeyBuildings().empty() || !monster.KeyBuildings().front()) {
        return std::nullopt;
    }
    return monster.TargetPos();
}

Transform& MonsterShootPoint(MonsterAI& monster) {
    return monster.GetShootPointTransform();
}

void DamageMonster(MonsterAI& monster, int damage) {
    monster.GetHealth().DealDamage(damage);
}

void SpawnMonsterBlood(MonsterAI& monster, const Vector3& point) {
    if (const Asset<SceneObject>& blood = monster.BloodEffect()) {
        presentation::ParticleManager::Instance().SpawnEffect(*blood, point);
    }
}

} // namespace fennick::game
