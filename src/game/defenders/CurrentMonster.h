#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vectors.h"

#include <optional>

namespace fennick::inline engine {
class SceneObject;
class Transform;
} // namespace fennick::inline engine

namespace fennick::game {

class MonsterAI;
class MonsterSpawner;

// What the defenders need of the monster, in one place.

/// The monster of the level that plays, or empty: without a level, before its monster is spawned, and after.
Handle<MonsterAI> CurrentMonster();

/// The spawner's monster, or empty.
Handle<MonsterAI> MonsterOf(const MonsterSpawner& spawner);

/// The monster on that object, or empty.
Handle<MonsterAI> FindMonster(const SceneObject& object);

Transform& MonsterBody(MonsterAI& monster);

/// Where the monster is heading: its next key building; none when no key building is left.
std::optional<Vector3> MonsterTargetPos(MonsterAI& monster);

/// Where shots at the monster go: its shoot point, or the monster itself where it has none.
Transform& MonsterShootPoint(MonsterAI& monster);

/// Takes the damage from the monster's health.
void DamageMonster(MonsterAI& monster, int damage);

/// The monster's blood at the point.
void SpawnMonsterBlood(MonsterAI& monster, const Vector3& point);

} // namespace fennick::game
