/*
 * Keeps hit points between 0 and the maximum as they are restored or dealt, then works out death
 * anew and tells the listeners.
 */
#include "game/damage/Health.h"

#include "engine/data/TypeBuilder.h"

#include <algorithm>

namespace fennick::game {

void Health::Describe(TypeBuilder<Health>& type) {
    type.Field("maxHealth", &Health::_maxHealth)
        .Field("currentHealth", &Health::_currentHealth)
        .Field("isDead", &Health::_isDead)
        .Operation("Reset", &Health::Reset)
        .Operation("CheckStatus", &Health::CheckStatus)
        .Operation("DealDamage", &Health::DealDamage)
        .Operation("Restore", &Health::Restore);
}

void Health::Restore(int count) {
    // With 2 of 3 points, restoring 5 gives 3.
    _currentHealth = std::min(_currentHealth + count, _maxHealth);
    CheckStatus();
}

void Health::DealDamage(int count) {
    _currentHealth = std::max(_currentHealth - count, 0);
    CheckStatus();
}

bool Health::GetIsDead() {
    // Raises the signal, so a listener that asks this from within `HPChanged` raises it again.
    CheckStatus();
    return _isDead;
}

void Health::CheckStatus() {
    // Derived from the points each time, so restoring above 0 revives.
    _isDead = _currentHealth <= 0;
    HPChanged.Invoke();
}

} // namespace fennick::game
