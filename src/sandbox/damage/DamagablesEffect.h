#pragma once

#include "engine/scene/Component.h"
#include "sandbox/damage/Damageable.h"

namespace fennick::sandbox {

/// A reaction to hits, on the object of a `Damageable`, which hands it every hit that gets past its side and
/// immortality rules, before its hit points change.
class DamagablesEffect : public Component {
public:
    static void Describe(TypeBuilder<DamagablesEffect>& type);

    virtual void TakeDamage(int count, Damageable::Team team, const DamageParameters& damageParameters) = 0;
};

} // namespace fennick::sandbox
