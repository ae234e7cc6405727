/*
 * Registers the fields of a ragdoll's looks under their own names and holds no logic:
 * `needSetVisual` is merely stored for whoever applies a look.
 */
#include "sandbox/ragdolls/RagdollVisuals.h"

#include "engine/data/References.h"

namespace fennick::sandbox {

void RagdollVisualContainer::Describe(TypeBuilder<RagdollVisualContainer>& type) {
    type.Field("VisualType", &RagdollVisualContainer::VisualType)
        .Field("VisualObject", &RagdollVisualContainer::VisualObject);
}

void RagdollVisual::Describe(TypeBuilder<RagdollVisual>& type) {
    type.Field("needSetVisual", &RagdollVisual::needSetVisual)
        .Field("visualContainers", &RagdollVisual::visualContainers);
}

} // namespace fennick::sandbox
