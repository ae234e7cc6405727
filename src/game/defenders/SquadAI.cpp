/*
 * Walks a squad to the monster and has its units shoot it. OnUpdate leads from standing to moving
 * as soon as there is a monster, then alternates between moving and attacking as the distance
 * changes. The agent moves the squad as a whole, while shots come from single units obtained
 * through Squad. Damage and blood follow in a callback when the bullet arrives.
 */
#include "game/defenders/SquadAI.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/References.h"
#include "game/defenders/CurrentMonster.h"
#include "game/defenders/Firearms.h"
#include "game/defenders/Squad.h"
#include "game/defenders/UnitAI.h"
#include "game/monster/MonsterAI.h"

namespace fennick::game {

void SquadAI::Describe(TypeBuilder<SquadAI>& type) {
    type.Field("squad", &SquadAI::squad)
        .Field("agent", &SquadAI::agent)
        .Field("startAttackDistance", &SquadAI::startAttackDistance)
        .Field("maxAttackDistance", &SquadAI::maxAttackDistance)
        .Field("rebuildPathTime", &SquadAI::rebuildPathTime)
        .Field("attackDelay", &SquadAI::attackDelay)
        .Field("unitDamage", &SquadAI::unitDamage)
        .Field("currentActionType", &SquadAI::currentActionType)
        .Field("initAgentAngularSpeed", &SquadAI::initAgentAngularSpeed)
        .Operation("StopMove", &SquadAI::StopMove)
        .Operation("EnableAgentRotation", &SquadAI::EnableAgentRotation)
        .Operation("DisableAgentRotation", &SquadAI::DisableAgentRotation);
}

void SquadAI::OnFirstFrame() {
    initAgentAngularSpeed = agent->TurnSpeed();
    movePath = {};
    // The timers take their lengths here, from the fields, before the first update uses them.
    rebuildPathTimer.ChangeInitTime(rebuildPathTime);
    attackDelayTimer.ChangeInitTime(attackDelay);
}

void SquadAI::OnUpdate() {
    const Handle<MonsterAI> monster = CurrentMonster();
    if (!monster) {
        return;
    }
    switch (currentActionType) {
    case SQUAD_ACTION_TYPE::STAND:
        SetCurrentActionType(SQUAD_ACTION_TYPE::MOVE);
        break;
    case SQUAD_ACTION_TYPE::MOVE:
        MoveToMonster(*monster);
        break;
    case SQUAD_ACTION_TYPE::ATTACK:
        AttackMonster(*monster);
        break;
    }
}

void SquadAI::SetCurrentActionType(SQUAD_ACTION_TYPE type) {
    if (type == currentActionType) {
        return;
    }
    currentActionType = type;
    Log::Info("SQUAD ACTION TYPE SETTED TO : {}", EnumName(type));
}

void SquadAI::MoveToMonster(MonsterAI& monster) {
    rebuildPathTimer.Update(Time::Get().Delta());
    // While the path is fresh, only the remaining distance is checked. Once the timer runs out, a
    // new path is sought, because the monster may have moved since.
    if (isMove && !rebuildPathTimer.IsFinish()) {
        if (agent->RemainingDistance() < startAttackDistance) {
            StopMove();
            SetCurrentActionType(SQUAD_ACTION_TYPE::ATTACK);
        }
        return;
    }
    if (agent->FindPath(MonsterBody(monster).Position(), movePath)) {
        agent->SetStopped(false);
        agent->SetPath(movePath);
        isMove = true;
        // Reloaded only after a successful search, so a failed one is repeated in the next frame
        // instead of after a full interval.
        rebuildPathTimer.Reload();
    }
}

void SquadAI::AttackMonster(MonsterAI& monster) {
    // Once the monster has fallen or won, the battle is over and the soldiers hold their fire.
    const MONSTER_ACTION_TYPE state = monster.GetCurrentActionType();
    if (state == MONSTER_ACTION_TYPE::DEATH || state == MONSTER_ACTION_TYPE::MONSTER_WIN) {
        return;
    }
    // Measured in a straight line, unlike the path length that ended the move. StopMove has
    // cleared isMove by now, so the return to MOVE plans a path at once, whatever the rebuild
    // timer says.
    if (glm::distance(GetTransform().Position(), MonsterBody(monster).Position()) > maxAttackDistance) {
        SetCurrentActionType(SQUAD_ACTION_TYPE::MOVE);
        return;
    }
    // Stored as a handle for the callback in Fire, which may run after the monster is gone.
    monsterAttackTarget = CurrentMonster();
    // The delay advances only in this state and within range, so time spent walking does not count
    // towards the next shot.
    attackDelayTimer.Update(Time::Get().Delta());
    if (attackDelayTimer.IsFinish()) {
        Fire(monster);
        attackDelayTimer.Reload();
    }
}

void SquadAI::Fire(MonsterAI& monster) {
    // One live unit, drawn anew, fires for the whole squad. The rate therefore stays at one shot
    // per attackDelay whether five units are left or one, and ends when none is.
    const Handle<UnitAI> unit = squad ? squad->GetRandomUnitAI() : Handle<UnitAI>();
    if (!unit) {
        return;
    }
    Transform& target = MonsterShootPoint(monster);
    const Handle<Transform> point = target;
    unit->GetFirearms().LaunchBulletInTarget(target, [struck = monsterAttackTarget, point, damage = unitDamage] {
        if (struck) {
            DamageMonster(*struck, damage);
            // Tested after the damage, as the shoot point is held separately from the monster and
            // may be gone on its own.
            if (point) {
                SpawnMonsterBlood(*struck, point->Position());
            }
        }
    });
}

void SquadAI::StopMove() {
    agent->SetStopped(true);
    isMove = false;
}

void SquadAI::EnableAgentRotation() {
    agent->SetTurnSpeed(initAgentAngularSpeed);
}

void SquadAI::DisableAgentRotation() {
    agent->SetTurnSpeed(0);
}

} // namespace fennick::game
