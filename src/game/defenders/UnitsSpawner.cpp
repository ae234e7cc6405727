/*
 * Drops squads ahead of the monster and keeps the lists of the level's squads and soldiers. Init
 * ties SpawnSquad to the skill event; SpawnSquad takes a place from GetSpawnPos, instantiates the
 * template and records the squad with its units. UpdateSquads runs each frame and takes out squads
 * that have no live soldier or no longer exist. Adding or removing a squad changes the list first
 * and then raises SquadCountChanged, so listeners are given the new count.
 */
#include "game/defenders/UnitsSpawner.h"

#include "engine/core/Log.h"
#include "engine/data/References.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "events/channel/EventManager.h"
#include "game/defenders/CurrentMonster.h"
#include "game/defenders/Squad.h"
#include "game/defenders/UnitAI.h"
#include "game/flow/Game.h"
#include "game/flow/Level.h"
#include "game/monster/MonsterSpawner.h"
#include "game/skills/SkillEnumReward.h"

namespace fennick::game {

void UnitsSpawner::Describe(TypeBuilder<UnitsSpawner>& type) {
    type.Namespace("Corvane.Fennick.Runtime.Level")
        .Field("_monsterSpawner", &UnitsSpawner::_monsterSpawner)
        .Field("_squadSize", &UnitsSpawner::_squadSize)
        .Field("_navSurface", &UnitsSpawner::_navSurface)
        .Field("_squadSkillData", &UnitsSpawner::_squadSkillData)
        .Field("_squadTemplate", &UnitsSpawner::_squadTemplate)
        .Field("_squadParent", &UnitsSpawner::_squadParent)
        .Field("_spawnAreaRadius", &UnitsSpawner::_spawnAreaRadius)
        .Field("_spawnOffset", &UnitsSpawner::_spawnOffset)
        .Operation("SpawnSquad", &UnitsSpawner::SpawnSquad)
        .Operation("UpdateSquads", &UnitsSpawner::UpdateSquads);
}

void UnitsSpawner::Init() {
    // Once a level, however often its set-up runs.
    _disposal.Dispose();
    // The limit comes from the skill's reward; without skill data, or with a reward of another
    // type, it is 0.
    const auto* reward = _squadSkillData ? dynamic_cast<SkillEnumReward*>(_squadSkillData->Reward()) : nullptr;
    _maxSquads = reward ? reward->Max() : 0;
    events::EventManager::Add(events::SkillEnum::SpawnSquad, {this, &UnitsSpawner::SpawnSquad}).AddTo(_disposal);
}

void UnitsSpawner::OnDestroy() {
    _disposal.Dispose();
    _liveUnits.clear();
}

Vector3 UnitsSpawner::GetSpawnPos(float _radius, float _offset, bool _isNotNodePos) {
    const Handle<Game> game = Game::Instance();
    const Handle<Level> level = game ? game->GetCurrentLevel() : Handle<Level>();
    if (!level) {
        Log::Info("level missed");
    }
    // The named spawner's monster; without one (or before it brought its monster), the level's.
    Handle<MonsterAI> monster = _monsterSpawner ? MonsterOf(*_monsterSpawner) : Handle<MonsterAI>();
    if (!monster) {
        monster = CurrentMonster();
    }
    const Vector3 center = monster ? MonsterBody(*monster).Position() : Vector3{};
    const Vector3 forward = monster ? MonsterBody(*monster).Forward() : Axis::Forward;
    const Handle<navigation::AstarGridOfNodes> grid = level ? level->GridOfNodes() : nullptr;
    Random& random = Random::Get();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const Vector2 p = random.InsideUnitCircle();
        // With the monster at x 10, z 5, facing +z, an offset of 8, a radius of 4 and a draw of
        // (0.5, -0.25), x is 10 + 0 + 2 = 12 and z is 5 + 8 - 1 = 12. The height is 0 whatever the
        // monster's is.
        const Vector3 candidate = {center.x + forward.x * _offset + p.x * _radius, 0,
                                   center.z + forward.z * _offset + p.y * _radius};
        const int nodes = grid ? grid->GridSizeX() * grid->GridSizeY() : 0;
        Log::Info("Nodes {}", nodes);
        if (_isNotNodePos) {
            return candidate;
        }
        Vector3 node;
        // The draw only has to lead to a free node, and that node's position is what is returned.
        // Without a grid no draw can succeed, so the loop runs out.
        if (grid && grid->TryGetAvailablePosition(candidate, node)) {
            return node;
        }
    }
    return {};
}

void UnitsSpawner::SpawnSquad() {
    const Vector3 position = GetSpawnPos(_spawnAreaRadius, _spawnOffset, false);
    Squad& squad = Instantiate(*_squadTemplate, {.parent = _squadParent ? Handle<SceneObject>(_squadParent->Owner())
                                                                        : Handle<SceneObject>(Owner()),
                                                 .position = position,
                                                 .rotation = Quaternion()});
    // The soldiers are copied into the spawner's own list at spawn, so LiveUnits spans all squads
    // and is kept up by DeleteUnit.
    std::ranges::copy(squad.Units(), std::back_inserter(_liveUnits));
    squads.emplace_back(squad);
    RaiseSquadCount();
}

void UnitsSpawner::UpdateSquads() {
    // Oldest first, and a squad destroyed by other means is dropped quietly too.
    for (std::size_t index = 0; index < squads.size();) {
        // The index moves on only past a squad that stays. With A alive, B dead and C alive, B is
        // removed at index 1, C slides into that slot, and the next pass checks index 1 again.
        if (squads[index] && squads[index]->GetAliveUnitsCount() > 0) {
            ++index;
        } else if (squads[index]) {
            DeleteSquad(*squads[index]);
        } else {
            // An empty handle has no Squad to pass to DeleteSquad, so the entry is erased by its
            // place.
            squads.erase(squads.begin() + static_cast<std::ptrdiff_t>(index));
            RaiseSquadCount();
        }
    }
}

void UnitsSpawner::DeleteSquad(Squad& _squad) {
    // The handle to look for is made from the squad itself, so the entry is erased while the squad
    // still stands.
    std::erase(squads, Handle<Squad>(_squad));
    Destroy(_squad.Owner());
    RaiseSquadCount();
}

// Takes the soldier off the live list only; its squad stays in `squads` until UpdateSquads finds
// no live unit in it.
void UnitsSpawner::DeleteUnit(UnitAI& unitAI) {
    std::erase(_liveUnits, Handle<UnitAI>(unitAI));
    RaiseSquadCount();
}

void UnitsSpawner::RaiseSquadCount() const {
    events::EventManager::Invoke<int>(events::LevelEnum::SquadCountChanged, CurrentSquadsCount());
}

} // namespace fennick::game
