#include "sandbox/SandboxTypes.h"

#include "engine/data/TypeRegistry.h"
#include "sandbox/ragdolls/Ragdoll.h"
#include "sandbox/ragdolls/RagdollBodyParameters.h"
#include "sandbox/ragdolls/RagdollHandler.h"
#include "sandbox/ragdolls/RagdollVisuals.h"

namespace fennick::sandbox {

void RegisterTypes(TypeRegistry& types) {
    // Ragdolls.
    types.Add<Ragdoll, RagdollBodyParameters, RagdollHandler, Bone, BonePhysics, RagdollVisuals>();
}

} // namespace fennick::sandbox
