#pragma once

#include "engine/core/Static.h"
#include "engine/data/DataAsset.h"
#include "engine/scene/Component.h"
#include "game/monster/MonsterEnums.h"

#include <vector>

namespace fennick::game {

class MonsterAI;
class MonsterCutScene;

/// A monster that a level can bring, and the cut scenes that can bring it.
struct MonsterSpawnConfig {
    static void Describe(TypeBuilder<MonsterSpawnConfig>& type);

    MonsterType type = MonsterType::None;
    Asset<MonsterAI> template_;
    std::vector<Handle<MonsterCutScene>> cutSceneSetups;
};

/// Decides which monster a level brings (a fixed one on the first level, a configured one, or one unlike the last),
/// gives it the level's health and brings it in with a cut scene.
class MonsterSpawner final : public Component {
public:
    static void Describe(TypeBuilder<MonsterSpawner>& type);

    /// The type created last in this run of the application.
    static MonsterType LastMonsterType() { return *lastMonsterType; }

    /// Chooses and brings the monster.
    void Init(int monsterHealth);

    /// The custom type when asked for, the first level's type on the first level, and otherwise a random config of
    /// another type than the last. Null, with an error logged, when no config has the type asked for.
    const MonsterSpawnConfig* ChooseSpawnConfig(bool isFirstLevel) const;

    Handle<MonsterAI> Monster() const { return _monster; }
    const std::vector<MonsterSpawnConfig>& SpawnConfigs() const { return _spawnConfigs; }

private:
    const MonsterSpawnConfig* FindConfig(MonsterType type) const;
    void StartSpawnMonster(const MonsterSpawnConfig& config);
    void CreateMonster(const MonsterSpawnConfig& config, const Transform& spawnPoint);

    static inline Static<MonsterType> lastMonsterType;

    std::vector<MonsterSpawnConfig> _spawnConfigs;
    bool _customMonster = false;
    MonsterType _customMonsterType = MonsterType::None;
    int _monsterHealth = 0;
    MonsterType _monsterForFirstLevel = MonsterType::Tuvvy;
    Handle<MonsterAI> _monster;
};

} // namespace fennick::game
