/*
 * Answers the purchase of mines by laying one ahead of the monster. The event calls
 * ActivateSpawnMines, which takes a centre from GetCenterOfSpawnPos, asks the level's grid for a
 * free place around it and hands that place to SpawnMines.
 */
#include "game/skills/MineSpawner.h"

#include "engine/data/References.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "events/channel/EventManager.h"
#include "game/defenders/CurrentMonster.h"
#include "game/flow/Game.h"
#include "game/flow/Level.h"
#include "game/skills/Mine.h"

namespace fennick::game {

void MineSpawner::Describe(TypeBuilder<MineSpawner>& type) {
    type.Field("_size", &MineSpawner::_size)
        .Field("_spawnOffset", &MineSpawner::_spawnOffset)
        .Field("_spawnZone", &MineSpawner::_spawnZone)
        .Field("_mineTemplate", &MineSpawner::_mineTemplate)
        .Operation("ActivateSpawnMines", &MineSpawner::ActivateSpawnMines);
}

void MineSpawner::OnFirstFrame() {
    events::EventManager::Add(events::SkillEnum::Mines, {this, &MineSpawner::ActivateSpawnMines}).AddTo(_disposal);
}

std::optional<Vector3> MineSpawner::GetCenterOfSpawnPos() const {
    const Handle<MonsterAI> monster = CurrentMonster();
    if (!monster) {
        return std::nullopt;
    }
    // The direction needs a key building; with none left there is nothing to guard.
    const std::optional<Vector3> target = MonsterTargetPos(*monster);
    if (!target) {
        return std::nullopt;
    }
    const Vector3 position = MonsterBody(*monster).Position();
    // Normalizing makes the distance depend on the offset alone: a monster at (0, 0, 0) with its
    // target at (0, 0, 30) and an offset of 9 gives (0, 0, 9).
    return position + Normalized(*target - position) * _spawnOffset;
}

void MineSpawner::ActivateSpawnMines() {
    const std::optional<Vector3> center = GetCenterOfSpawnPos();
    const Handle<Game> game = Game::Instance();
    const Handle<Level> level = game ? game->GetCurrentLevel() : Handle<Level>();
    // The handles are tested before the grid is used, from the outside in, so a missing game or
    // level ends the call early.
    if (!center || !level || !level->GridOfNodes()) {
        return;
    }
    Vector3 position;
    // The search fills in the position, which is used only when it reports success.
    if (level->GridOfNodes()->TryGetAvailablePosInArea(*center, _size, position, 100)) {
        SpawnMines(position);
    }
}

void MineSpawner::SpawnMines(const Vector3& position) {
    Instantiate(*_mineTemplate, {.parent = Owner(), .position = position, .rotation = Quaternion()});
}

} // namespace fennick::game
