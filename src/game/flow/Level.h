#pragma once

#include "events/channel/EventDisposal.h"
#include "game/city/Building.h"
#include "game/defenders/UnitsSpawner.h"
#include "game/flow/LevelProgressionConfig.h"
#include "navigation/astar/AstarGridOfNodes.h"
#include "navigation/astar/AstarPathFinder.h"
#include "presentation/cameras/VirtualCameraFollowTargetSetter.h"

namespace fennick::game {

class MonsterAI;
class MonsterSpawner;

/// The root of a level asset: it names the level's grid, spawners and camera, starts them, and answers the
/// Helicopter skill while the level lives.
class Level final : public Component {
public:
    static void Describe(TypeBuilder<Level>& type);

    /// Starts the monster and the squads, and listens for the helicopter.
    void Init(const LevelSetup& levelSetup);

    /// A free node of the grid, picked with the game's random source; the world origin when none is free.
    Vector3 GetRandomGridAvailableNodePoint() const;
    Vector3 GetHelicopterSpawnPosition() const;

    std::vector<Vector3> GetPathToPoint(const Vector3& start, const Vector3& finish) const;
    std::vector<navigation::AstarNode*> GetNodesPathToPoint(const Vector3& start, const Vector3& finish) const;

    Handle<navigation::AstarGridOfNodes> GridOfNodes() const { return gridOfNodes; }
    Handle<navigation::AstarPathFinder> PathFinder() const { return pathFinder; }
    Handle<presentation::VirtualCameraFollowTargetSetter> CameraFollowSetter() const { return _cameraFollowSetter; }
    Handle<game::UnitsSpawner> UnitsSpawner() const { return _unitsSpawner; }
    Handle<game::MonsterSpawner> MonsterSpawner() const { return _monsterSpawner; }

    /// The monster of the level's spawner, or empty until it is spawned.
    Handle<game::MonsterAI> MonsterAI() const;

    /// The name of the level's monster's object, or an empty text while it has none.
    std::string MonsterName() const;

    /// Fills `Buildings` with every building below the level and `KeyBuildings` with its key buildings, both in
    /// hierarchy order, which is the order the monster attacks them in.
    void SetupBuildings();

    const std::vector<Handle<Building>>& Buildings() const { return _buildings; }
    const std::vector<Handle<Building>>& KeyBuildings() const { return _keyBuildings; }

    /// Adds one helicopter as a child of the level, at its spawn point.
    void SpawnHelicopter();

private:
    void OnDestroy() override { _disposal.Dispose(); }

    Handle<navigation::AstarGridOfNodes> gridOfNodes;
    Handle<navigation::AstarPathFinder> pathFinder;
    Handle<Transform> helicopterSpawnPosTrans;
    std::vector<Handle<Building>> _buildings;
    std::vector<Handle<Building>> _keyBuildings;
    Handle<game::UnitsSpawner> _unitsSpawner;
    Handle<game::MonsterSpawner> _monsterSpawner;
    Handle<presentation::VirtualCameraFollowTargetSetter> _cameraFollowSetter;
    events::EventDisposal _disposal;
};

} // namespace fennick::game
