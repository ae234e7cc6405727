/*
 * A looping routine waits, looks its target up afresh and strikes if the conditions hold, then
 * tells the enemy component on the same object through `OnAttack`. The attacker's side and life
 * are read from `_damagable`, which is a described field and is not looked up at creation.
 */
#include "sandbox/enemies/CloseCombatEnemy.h"

#include "engine/data/TypeBuilder.h"
#include "engine/render/DebugDraw.h"
#include "engine/scene/SceneObject.h"
#include "sandbox/enemies/Enemy.h"
#include "sandbox/enemies/Targets.h"

namespace fennick::sandbox {

void CloseCombatEnemy::Describe(TypeBuilder<CloseCombatEnemy>& type) {
    type.Field("_target", &CloseCombatEnemy::_target)
        .Field("_damage", &CloseCombatEnemy::_damage)
        .Field("_delayBetweenAttack", &CloseCombatEnemy::_delayBetweenAttack)
        .Field("_rangeToAttack", &CloseCombatEnemy::_rangeToAttack)
        .Field("_damagable", &CloseCombatEnemy::_damagable)
        .Operation("StartAttack", &CloseCombatEnemy::StartAttack);
}

void CloseCombatEnemy::OnCreate() {
    _enemy = Owner().Find<Enemy>();
}

void CloseCombatEnemy::StartAttack() {
    StartRoutine(Attack(_delayBetweenAttack));
}

Handle<Damageable> CloseCombatEnemy::Target() const {
    switch (_target) {
    case TargetType::Player:
        return PlayerDamageable();
    case TargetType::NearestEnemy:
        // The side is read at each lookup, so an attacker that changes team picks its targets by
        // the new one from the next round.
        return NearestEnemyOf(_damagable->CurrentTeam(), GetTransform().Position());
    }
    ThrowUnknownTarget("_target", static_cast<int>(_target));
}

Routine CloseCombatEnemy::Attack(float delay) {
    while (true) {
        // The wait comes before the strike, so starting never hits at once. `delay` is a copy: a
        // later change of `_delayBetweenAttack` reaches only rounds started after it.
        co_await Seconds(delay);
        const Handle<Damageable> target = Target();
        // The reach is exclusive: with a range of 2, a target exactly 2 away is spared. A failed
        // test skips this strike alone, and the loop goes on.
        if (target && glm::distance(target->GetTransform().Position(), GetTransform().Position()) < _rangeToAttack &&
            _damagable->IsAlive()) {
            target->DealDamage(_damage, _damagable->CurrentTeam());
            _enemy->OnAttack.Invoke();
        }
    }
}

void CloseCombatEnemy::OnDebugDrawSelected(DebugDraw& draw) {
    draw.Sphere(GetTransform().Position(), _rangeToAttack, Color{1, 0, 0, 0.2f});
}

} // namespace fennick::sandbox
