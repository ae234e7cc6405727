#pragma once

#include "engine/core/Delegate.h"
#include "engine/data/DataAsset.h"
#include "engine/navmesh/NavAgent.h"
#include "engine/navmesh/NavPath.h"
#include "foundation/routines/Timer.h"
#include "game/monster/MonsterEnums.h"

#include <span>
#include <vector>

namespace fennick::game {

class Building;
class Health;
class MonsterAnimations;
class Squad;

/// The opponent of every level: walks from one key building to the next and smashes each in a cycle of swings,
/// turns aside to crush the oldest squad on the map, and ends the level by dying or by having nothing left to smash.
class MonsterAI final : public Component {
public:
    static void Describe(TypeBuilder<MonsterAI>& type);

    Health& GetHealth() const;

    void SetKeyBuildings(std::span<const Handle<Building>> buildings);

    /// Changes nothing once the monster is dead: death is final.
    void SetCurrentActionType(MONSTER_ACTION_TYPE type);
    void SetCurrentMoveType(MONSTER_MOVE_TYPE type) { moveType = type; }
    MONSTER_ACTION_TYPE GetCurrentActionType() const { return actionType; }
    MONSTER_MOVE_TYPE GetCurrentMoveType() const { return moveType; }

    /// A path has been set and is being followed.
    bool GetIsMoving() const { return isMove; }

    /// Where soldiers, helicopters and the sniper aim: the shoot point, or the monster itself without one.
    Transform& GetShootPointTransform() const;

    /// Where the first key building standing is. Throws when none is left.
    Vector3 TargetPos() const;

    /// Spawned where a bullet hits the monster.
    const Asset<SceneObject>& BloodEffect() const { return _bloodEffect; }

    const std::vector<Handle<Building>>& KeyBuildings() const { return keyBuildings; }
    Handle<Squad> TargetAttackSquad() const { return targetAttackSquad; }

private:
    void OnFirstFrame() override;
    void OnUpdate() override;

    void Stop();
    void MovementStep();
    void ReachTarget();
    void ChooseTarget();
    void CheckForSquads();

    /// One swing at the squad being attacked, then the next, as part of that chain.
    void SwingAtSquad(int chain);
    void HitSquad();
    void AttackSquadStep(int chain);

    void StartFirstBuildingSwing();
    void AttackKeyBuilding(int chain);
    void FinishBuildingSwing(Handle<Building> building, int chain);

    Handle<NavAgent> agent;
    Handle<Health> health;
    Handle<MonsterAnimations> monsterAnimations;
    Handle<Transform> shootPointTrans;
    MONSTER_MOVE_TYPE moveType = MONSTER_MOVE_TYPE::KEY_BUILDINGS;
    float distToStop = 4.8f;
    int damage = 1;
    int unitsPerHitCount = 3;
    float checkUnitsTime = 4;
    MONSTER_ACTION_TYPE actionType = MONSTER_ACTION_TYPE::APPEAR;
    std::vector<Handle<Building>> keyBuildings;
    Handle<Squad> targetAttackSquad;
    /// Counts the chains of swings begun. A chain's blows and end go by the one it began with, so that a chain which
    /// another has replaced (a squad's, say, whose end comes after the monster has turned to its building) does
    /// nothing: else both would strike, and each would take a building off the list when one falls.
    int swingChain = 0;
    /// Set from its field at the first frame.
    foundation::Timer checkUnitsTimer{0};
    bool isMove = false;
    NavPath movePath;
    Asset<SceneObject> _bloodEffect;
    int buildingHitCounter = 0;
};

} // namespace fennick::game
