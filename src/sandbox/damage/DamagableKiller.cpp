/*
 * Deals the largest possible hit to each listed damageable that still exists.
 */
#include "sandbox/damage/DamagableKiller.h"

#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"

#include <limits>

namespace fennick::sandbox {

void DamagableKiller::Describe(TypeBuilder<DamagableKiller>& type) {
    type.Field("_damagablesToKill", &DamagableKiller::_damagablesToKill).Operation("Kill", &DamagableKiller::Kill);
}

void DamagableKiller::Kill() {
    for (const Handle<Damageable>& damageable : _damagablesToKill) {
        if (damageable) {
            // `Neitral` gets past the same-side check, and no `int` of hit points exceeds this
            // damage: 100 points would fall to -2147483547, which `SetHP` raises to 0.
            damageable->DealDamage(std::numeric_limits<int>::max(), Damageable::Team::Neitral, {});
        }
    }
}

} // namespace fennick::sandbox
