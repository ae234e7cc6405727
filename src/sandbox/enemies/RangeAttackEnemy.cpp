/*
 * Gives the enemy a weapon built from the configured spell and passes the weapon's shots on as the
 * enemy's own attacks. Listeners of the enemy's OnAttack, such as EnemyAnimator, thus need not
 * know the weapon.
 */
#include "sandbox/enemies/RangeAttackEnemy.h"

#include "engine/core/Errors.h"
#include "engine/scene/Template.h"

namespace fennick::sandbox {

void RangeAttackEnemy::OnCreate() {
    _enemy = Owner().Find<Enemy>();
    _damagable = Owner().Find<Damageable>();
    _aiConfig = AIConfig::Instance();
}

void RangeAttackEnemy::OnFirstFrame() {
    const SpellData& spell = _aiConfig->RangeEnemySpell();
    // Checked before anything is created or subscribed, so a failure leaves no half-armed enemy
    // behind.
    if (!spell.Data() || !spell.Data()->WeaponBaseTemplate()) {
        throw InvalidOperationError("AIConfig's _rangeEnemySpell has no weapon for " + Owner().Label());
    }
    _weapon = Instantiate(*spell.Data()->WeaponBaseTemplate(), {.parent = Owner()});
    _weapon->Init(_damagable, spell);
    _weapon->OnStartUse();
    _weapon->StartShot();
    _enemy->Dead.Add({this, &RangeAttackEnemy::OnDead});
    _weapon->OnShot.Add({this, &RangeAttackEnemy::OnShot});
}

void RangeAttackEnemy::OnShot() {
    _enemy->OnAttack.Invoke();
}

void RangeAttackEnemy::OnDead(Enemy::DeathState state) {
    if (state == Enemy::DeathState::Die && _weapon) {
        // Undoes the start-up in reverse order: shooting stops before use ends.
        _weapon->EndShot();
        _weapon->OnEndUse();
    }
}

} // namespace fennick::sandbox
