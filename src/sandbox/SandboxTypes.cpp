#include "sandbox/SandboxTypes.h"

#include "engine/data/TypeRegistry.h"
#include "sandbox/damage/DamagablesEffect.h"
#include "sandbox/damage/Damageable.h"
#include "sandbox/player/SinglePlayer.h"
#include "sandbox/ragdolls/Ragdoll.h"
#include "sandbox/ragdolls/RagdollBodyParameters.h"
#include "sandbox/ragdolls/RagdollHandler.h"
#include "sandbox/ragdolls/RagdollVisuals.h"

namespace fennick::sandbox {

void RegisterTypes(TypeRegistry& types) {
    // Damageables, their sides and what hurts them.
    types.Add<Damageable, DamagablesEffect>();

    // The player object.
    types.Add<SinglePlayer>();

    // Ragdolls.
    types.Add<Ragdoll, RagdollBodyParameters, RagdollHandler, Bone, BonePhysics, RagdollVisuals>();
}

} // namespace fennick::sandbox
