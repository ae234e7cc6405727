#pragma once

#include "engine/animation/Animator.h"
#include "sandbox/enemies/Enemy.h"

namespace fennick::sandbox {

/// Plays an enemy's moves: idle at first, running once it starts, an attack whenever it strikes or shoots. The
/// attack clips call the `A_Boss` operations, which show the attack's area while it lands.
class EnemyAnimator final : public Component {
public:
    enum class AttackType { Mille = 0, Range = 1 };

    static void Describe(TypeBuilder<EnemyAnimator>& type);

    void A_BossStartAttack();
    void A_BossAttack() {}
    void A_BossEndAttackAnimation();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

    void OnAttack();
    void OnDead(Enemy::DeathState state);
    void StartRunning();
    void ShowRange(bool isShown);

    static inline const AnimatorParameter Attack = "Attack";
    static inline const AnimatorParameter Run = "Run";
    static inline const AnimatorParameter AttackMode = "Attack mode";

    Handle<Enemy> _enemy;
    Handle<SceneObject> RangeOfAttack;
    AttackType TypeOfAttack = AttackType::Mille;
    Handle<Animator> _animator;
    /// Whether the first frame, which joins it to the enemy, has been.
    bool _isStarted = false;
};

/// Drives a standing enemy, which has no moves until it loses.
class EnemyTowerAnimator final : public Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;

    void OnDead(Enemy::DeathState state);

    Handle<Enemy> _enemy;
    Handle<Animator> _animator;
};

} // namespace fennick::sandbox
