#pragma once

#include "engine/navmesh/NavAgent.h"
#include "engine/navmesh/NavPath.h"
#include "foundation/routines/Timer.h"

namespace fennick::game {

class MonsterAI;
class Squad;

enum class SQUAD_ACTION_TYPE { STAND, MOVE, ATTACK };

/// Moves a whole squad: it runs at the monster along the streets, stops within range, and has one soldier at a
/// time fire, so that a squad fires once every `attackDelay` seconds whatever its size.
class SquadAI final : public Component {
public:
    static void Describe(TypeBuilder<SquadAI>& type);

    void SetCurrentActionType(SQUAD_ACTION_TYPE type);
    SQUAD_ACTION_TYPE GetCurrentActionType() const { return currentActionType; }
    Handle<MonsterAI> GetMonsterAttackTarget() const { return monsterAttackTarget; }

    void MoveToMonster(MonsterAI& monster);
    void AttackMonster(MonsterAI& monster);
    void StopMove();
    void EnableAgentRotation();
    void DisableAgentRotation();

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
    void Fire(MonsterAI& monster);

    Handle<Squad> squad;
    Handle<NavAgent> agent;
    float startAttackDistance = 6;
    float maxAttackDistance = 11;
    float rebuildPathTime = 1;
    float attackDelay = 0.3f;
    int unitDamage = 1;
    SQUAD_ACTION_TYPE currentActionType = SQUAD_ACTION_TYPE::STAND;
    /// Set from its field at the first frame.
    foundation::Timer rebuildPathTimer{0};
    foundation::Timer attackDelayTimer{0};
    NavPath movePath;
    Handle<MonsterAI> monsterAttackTarget;
    float initAgentAngularSpeed = 100;
    bool isMove = false;
};

} // namespace fennick::game
