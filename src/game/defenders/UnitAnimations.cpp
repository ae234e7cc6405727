/*
 * Picks a soldier's animation each frame, from its own death first and then from what its squad is
 * doing. The action and the target are read from the squad's one SquadAI, which also holds the
 * switch for agent rotation, so all soldiers of a squad set that same switch.
 */
#include "game/defenders/UnitAnimations.h"

#include "engine/data/References.h"
#include "game/defenders/CurrentMonster.h"
#include "game/defenders/Squad.h"
#include "game/defenders/SquadAI.h"
#include "game/defenders/UnitAI.h"

namespace fennick::game {

void UnitAnimations::Describe(TypeBuilder<UnitAnimations>& type) {
    type.Base<presentation::AnimatorManager>()
        .Field("unitAI", &UnitAnimations::unitAI)
        .Field("rotateTween", &UnitAnimations::rotateTween)
        .Operation("PlayDeathAnimation", &UnitAnimations::PlayDeathAnimation);
}

void UnitAnimations::PlayDeathAnimation() {
    PlayAnimation("Death");
}

void UnitAnimations::RotateToTarget(const Transform& target) {
    const Vector3 direction = Normalized(target.Position() - GetTransform().Position());
    // Without a direction there is nothing to look along, so the unit keeps the rotation it has.
    if (SqrLength(direction) > 0) {
        GetTransform().SetRotation(LookRotation(direction));
    }
}

void UnitAnimations::OnUpdate() {
    if (!unitAI) {
        return;
    }
    // Comes before the squad is looked up, so a dead soldier plays its death even without a squad,
    // and it no longer turns to the target or touches the agent's rotation.
    if (unitAI->IsDead()) {
        PlayDeathAnimation();
        return;
    }
    const Handle<Squad> squad = unitAI->GetSquad();
    if (!squad) {
        return;
    }
    SquadAI& squadAI = squad->GetSquadAI();
    const Handle<MonsterAI> target = squadAI.GetMonsterAttackTarget();
    switch (squadAI.GetCurrentActionType()) {
    case SQUAD_ACTION_TYPE::ATTACK:
        PlayAnimation("Attack");
        squadAI.DisableAgentRotation();
        if (target) {
            RotateToTarget(MonsterBody(*target));
        }
        break;
    case SQUAD_ACTION_TYPE::MOVE:
        squadAI.EnableAgentRotation();
        if (target) {
            RotateToTarget(MonsterBody(*target));
        }
        PlayAnimation("Run");
        break;
    case SQUAD_ACTION_TYPE::STAND:
        PlayAnimation("Run");
        break;
    }
}

} // namespace fennick::game
