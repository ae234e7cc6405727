/*
 * Ties a level's parts together: it starts the spawners, answers questions about the grid, paths
 * and monster, and spawns the helicopter. Init passes the setup's hit points to the monster
 * spawner and subscribes SpawnHelicopter, and the subscription is held in `_disposal` until the
 * level is destroyed. The path methods lean on the path finder, GetPathToPoint being
 * GetNodesPathToPoint turned into positions.
 */
#include "game/flow/Level.h"

#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"
#include "engine/math/Random.h"
#include "engine/render/DebugDraw.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "events/channel/EventManager.h"
#include "game/flow/Game.h"
#include "game/monster/MonsterAI.h"
#include "game/monster/MonsterSpawner.h"

namespace fennick::game {

using events::EventManager;
using events::SkillEnum;

void Level::Describe(TypeBuilder<Level>& type) {
    type.Field("gridOfNodes", &Level::gridOfNodes)
        .Field("pathFinder", &Level::pathFinder)
        .Field("helicopterSpawnPosTrans", &Level::helicopterSpawnPosTrans)
        .Field("Buildings", &Level::_buildings)
        .Field("KeyBuildings", &Level::_keyBuildings)
        .Field("UnitsSpawner", &Level::_unitsSpawner)
        .Field("MonsterSpawner", &Level::_monsterSpawner)
        .Field("CameraFollowSetter", &Level::_cameraFollowSetter)
        .Operation("SetupBuildings", &Level::SetupBuildings)
        .Operation("SpawnHelicopter", &Level::SpawnHelicopter);
}

void Level::Init(const LevelSetup& levelSetup) {
    // Either spawner may be absent from a level; the helicopter skill is listened for all the
    // same.
    if (_monsterSpawner) {
        _monsterSpawner->Init(levelSetup.monsterHP);
    }
    if (_unitsSpawner) {
        _unitsSpawner->Init();
    }
    EventManager::Add(SkillEnum::Helicopter, {this, &Level::SpawnHelicopter}).AddTo(_disposal);
}

Vector3 Level::GetRandomGridAvailableNodePoint() const {
    const auto& nodes = gridOfNodes->GetAvailableNodes();
    if (nodes.empty()) {
        return {};
    }
    // Comes after the empty check, so a grid without free nodes uses up no draw of the shared
    // random source.
    const auto index = static_cast<std::size_t>(Random::Get().Range(0, int(nodes.size())));
    const Vector3 point = nodes[index]->GetWorldPosition();
    // A blue line, 2 units tall, marks the chosen point for debugging; the result does not depend
    // on it.
    DebugDraw::Get().Ray(point, {0, 2, 0}, Color(0, 0, 1, 1), 15);
    return point;
}

Vector3 Level::GetHelicopterSpawnPosition() const {
    // A level without a marked spawn point uses its own position.
    return helicopterSpawnPosTrans ? helicopterSpawnPosTrans->Position() : GetTransform().Position();
}

std::vector<navigation::AstarNode*> Level::GetNodesPathToPoint(const Vector3& start, const Vector3& finish) const {
    return pathFinder->FindPath(start, finish);
}

std::vector<Vector3> Level::GetPathToPoint(const Vector3& start, const Vector3& finish) const {
    std::vector<Vector3> points;
    // The points keep the order of the nodes, and a path without nodes gives an empty list.
    for (const navigation::AstarNode* node : GetNodesPathToPoint(start, finish)) {
        points.push_back(node->GetWorldPosition());
    }
    return points;
}

void Level::SetupBuildings() {
    _buildings = Owner().FindAllInChildren<Building>(Search::All);
    // `_buildings` is replaced whole, but the key buildings are appended one by one, so they are
    // cleared first; running the set-up twice then lists none of them double.
    _keyBuildings.clear();
    for (const Handle<Building>& building : _buildings) {
        if (building->IsKeyBuilding()) {
            _keyBuildings.push_back(building);
        }
    }
}

Handle<MonsterAI> Level::MonsterAI() const {
    // Inside Level the plain name MonsterAI means this method, so the type has to be written as
    // game::MonsterAI.
    return _monsterSpawner ? _monsterSpawner->Monster() : Handle<game::MonsterAI>();
}

std::string Level::MonsterName() const {
    if (const Handle<game::MonsterAI> monster = MonsterAI()) {
        return monster->Owner().Name();
    }
    return {};
}

void Level::SpawnHelicopter() {
    const Game* game = Game::Instance().Get();
    // A missing game and a game without a helicopter asset end in the same exception, before
    // anything is instantiated.
    if (!game || !game->Helicopter()) {
        throw NullReferenceError("The game has no helicopter to spawn");
    }
    Instantiate(*game->Helicopter(), {.parent = Owner(), .position = GetHelicopterSpawnPosition()});
}

} // namespace fennick::game
