#pragma once

#include "engine/routines/Routine.h"
#include "sandbox/damage/Damageable.h"

namespace fennick::sandbox {

class Enemy;

/// Strikes its target in melee every so often, when the target is within reach and the attacker lives.
class CloseCombatEnemy final : public Component {
public:
    enum class TargetType { Player = 0, NearestEnemy = 1 };

    static void Describe(TypeBuilder<CloseCombatEnemy>& type);

    /// One more round of strikes, beside those already going.
    void StartAttack();

    float RangeToAttack() const { return _rangeToAttack; }

private:
    void OnCreate() override;
    void OnEnable() override { StartAttack(); }
    void OnDebugDrawSelected(DebugDraw& draw) override;

    Routine Attack(float delay);

    /// Empty when there is none.
    Handle<Damageable> Target() const;

    TargetType _target = TargetType::Player;
    int _damage = 0;
    float _delayBetweenAttack = 0.5f;
    float _rangeToAttack = 0;
    Handle<Damageable> _damagable;
    Handle<Enemy> _enemy;
};

} // namespace fennick::sandbox
