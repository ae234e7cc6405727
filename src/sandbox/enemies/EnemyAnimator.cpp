/*
 * Turns an enemy's attack and death events into animator states, triggers and the display of its
 * attack area. The attack listener is dropped while the component is disabled and joined again on
 * enabling, but not before the first frame has made the first subscription. In the tower variant
 * the animator stays off from the first frame until death.
 */
#include "sandbox/enemies/EnemyAnimator.h"

#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace fennick::sandbox {

void EnemyAnimator::Describe(TypeBuilder<EnemyAnimator>& type) {
    type.Field("_enemy", &EnemyAnimator::_enemy)
        .Field("RangeOfAttack", &EnemyAnimator::RangeOfAttack)
        .Field("TypeOfAttack", &EnemyAnimator::TypeOfAttack)
        .Operation("A_BossStartAttack", &EnemyAnimator::A_BossStartAttack)
        .Operation("A_BossAttack", &EnemyAnimator::A_BossAttack)
        .Operation("A_BossEndAttackAnimation", &EnemyAnimator::A_BossEndAttackAnimation);
}

void EnemyAnimator::OnCreate() {
    _animator = Owner().FindInChildren<Animator>(Search::All);
    _animator->Play("Idle");
}

void EnemyAnimator::OnEnable() {
    // Enabled again after its first frame, it goes on playing attacks.
    if (_isStarted) {
        _enemy->OnAttack.Add({this, &EnemyAnimator::OnAttack});
    }
}

void EnemyAnimator::OnFirstFrame() {
    // Set here and not in OnEnable, so the first enabling adds no listener and an attack is not
    // handled twice.
    _isStarted = true;
    _enemy->OnAttack.Add({this, &EnemyAnimator::OnAttack});
    _enemy->Dead.Add({this, &EnemyAnimator::OnDead});
    ShowRange(false);
    StartRunning();
}

void EnemyAnimator::OnDisable() {
    if (_enemy) {
        _enemy->OnAttack.Remove({this, &EnemyAnimator::OnAttack});
    }
}

void EnemyAnimator::OnAttack() {
    // The mode goes in before the trigger, so it already holds 0 for Mille or 1 for Range when the
    // attack starts.
    _animator->SetInteger(AttackMode, static_cast<int>(TypeOfAttack));
    _animator->SetTrigger(Attack);
}

void EnemyAnimator::OnDead(Enemy::DeathState) {
    // A death in mid-attack may keep the clip from reaching its end call, so the area is hidden
    // here too.
    ShowRange(false);
}

void EnemyAnimator::A_BossStartAttack() {
    ShowRange(true);
}

void EnemyAnimator::A_BossEndAttackAnimation() {
    ShowRange(false);
    StartRunning();
}

void EnemyAnimator::StartRunning() {
    if (TypeOfAttack != AttackType::Range) {
        _animator->SetTrigger(Run);
    }
}

void EnemyAnimator::ShowRange(bool isShown) {
    if (RangeOfAttack) {
        RangeOfAttack->SetActive(isShown);
    }
}

void EnemyTowerAnimator::OnCreate() {
    _animator = Owner().FindInChildren<Animator>(Search::All);
    _enemy = Owner().Find<Enemy>();
}

void EnemyTowerAnimator::OnEnable() {
    // One subscription, however often it is enabled.
    _enemy->Dead.Remove({this, &EnemyTowerAnimator::OnDead});
    _enemy->Dead.Add({this, &EnemyTowerAnimator::OnDead});
}

void EnemyTowerAnimator::OnFirstFrame() {
    _animator->SetEnabled(false);
}

void EnemyTowerAnimator::OnDead(Enemy::DeathState) {
    // Switched back on first, since a disabled animator would not advance the clip.
    _animator->SetEnabled(true);
    _animator->Play("Lose");
}

} // namespace fennick::sandbox
