#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace fennick::game {

/// The hit points of whatever can be hurt in the city: the monster, a soldier, a building. Every change and every
/// query raises `HPChanged`, so listeners also learn of values set quietly at the next query.
class Health : public Component {
public:
    static void Describe(TypeBuilder<Health>& type);

    // These set the value only, and raise nothing.
    void SetMaxHealth(int value) { _maxHealth = value; }
    void SetCurrentHealth(int value) { _currentHealth = value; }
    void Reset() { _currentHealth = _maxHealth; }

    /// Never above the maximum.
    void Restore(int count);

    /// Never below 0.
    void DealDamage(int count);

    /// Raises `HPChanged` as well.
    bool GetIsDead();
    void CheckStatus();

    int GetMaxValue() const { return _maxHealth; }
    int GetCurrentValue() const { return _currentHealth; }

    Signal<> HPChanged;

private:
    void OnFirstFrame() override { CheckStatus(); }

    int _maxHealth = 3;
    int _currentHealth = 3;
    bool _isDead = false;
};

} // namespace fennick::game
