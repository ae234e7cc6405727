#include "sandbox/SandboxTypes.h"

#include "engine/data/TypeRegistry.h"
#include "sandbox/damage/DamagablesEffect.h"
#include "sandbox/damage/Damageable.h"
#include "sandbox/player/SinglePlayer.h"

namespace fennick::sandbox {

void RegisterTypes(TypeRegistry& types) {
    // Damageables, their sides and what hurts them.
    types.Add<Damageable, DamagablesEffect>();

    // The player object.
    types.Add<SinglePlayer>();
}

} // namespace fennick::sandbox
