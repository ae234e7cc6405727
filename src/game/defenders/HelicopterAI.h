#pragma once

#include "engine/core/Delegate.h"
#include "engine/navmesh/NavAgent.h"
#include "engine/navmesh/NavPath.h"
#include "engine/routines/Routine.h"
#include "foundation/routines/Timer.h"

namespace fennick::game {

class Firearms;
class MonsterAI;

enum class HELICOPTER_ACTION_TYPE { APPEAR, DISSAPPEAR, ATTACK_MONSTER };

/// An attack helicopter: it flies in fast over the city, hovers by the monster firing bursts, and flies back out
/// to where it came from after its last shot.
class HelicopterAI final : public Component {
public:
    /// The sound that loops while any helicopter flies.
    static constexpr const char* RotorSound = "Rotor";

    static void Describe(TypeBuilder<HelicopterAI>& type);

    void SetCurrentActionType(HELICOPTER_ACTION_TYPE type);
    HELICOPTER_ACTION_TYPE GetCurrentActionType() const { return currentActionType; }
    int AllShotsCount() const { return allShotsCount; }

    void MoveToMonster(MonsterAI& monster, float speed);

    /// Sets a path there when `_pos` is new or `_ignorePrevious`, at `_customSpeed` (-1 for the agent's own), and
    /// calls `_onComplete` once within 7 units of it.
    void MoveToPosition(const Vector3& _pos, const Callback& _onComplete, bool _ignorePrevious, float _customSpeed);

    void AttackMonster(MonsterAI& monster);
    void StopMove();
    void EnableAgentRotation();
    void DisableAgentRotation();
    void RotateToTarget(const Transform& target);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    Routine CoroShootMonster();
    void Shoot(const Handle<MonsterAI>& monster);

    Handle<NavAgent> agent;
    Handle<Firearms> firearms;
    /// Its countdown is made but never advanced: the helicopter leaves after its last shot.
    float liveDuration = 8;
    float flyAccDistance = 19;
    float startAttackDistance = 6;
    float maxAttackDistance = 11;
    float betweenAttacksDelay = 0.8f;
    int shotsPerAttackCount = 7;
    float shotsDelay = 0.1f;
    int maxShotsCount = 8;
    int damage = 1;
    HELICOPTER_ACTION_TYPE currentActionType = HELICOPTER_ACTION_TYPE::APPEAR;
    float initSpeed = -1;
    float initAcc = -1;
    float appearSpeed = 1000;
    float appearAcc = 100;
    int allShotsCount = 0;
    /// Set from its field at the first frame.
    foundation::Timer liveDurationTimer{0};
    foundation::Timer attackTimer{0};
    NavPath movePath;
    /// Not used.
    Handle<MonsterAI> monsterAttackTarget;
    float initAgentAngularSpeed = 100;
    Callback dissappearAction;
    bool isAppeared = false;
    bool isMove = false;
    Vector3 prevTargetPos{};
    int currentShotsCount = 0;
};

} // namespace fennick::game
