#pragma once

#include "sandbox/enemies/AIConfig.h"
#include "sandbox/enemies/Enemy.h"
#include "sandbox/weapons/WeaponBase.h"

namespace fennick::sandbox {

/// Carries the weapon of the configured enemy spell, which fires on its own at the nearest living member of the
/// other side within reach, until the enemy dies.
class RangeAttackEnemy final : public Component {
public:
    /// Empty until the first frame.
    Handle<WeaponBase> Weapon() const { return _weapon; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void OnShot();
    void OnDead(Enemy::DeathState state);

    Handle<WeaponBase> _weapon;
    Handle<Damageable> _damagable;
    Handle<Enemy> _enemy;
    Asset<AIConfig> _aiConfig;
};

} // namespace fennick::sandbox
