#pragma once

#include "engine/scene/SceneObject.h"

#include <vector>

namespace fennick::sandbox {

enum class RagdollVisualType { Visual1 = 0, Visual2 = 1 };

/// A look that a ragdoll may wear.
struct RagdollVisualContainer {
    static void Describe(TypeBuilder<RagdollVisualContainer>& type);

    RagdollVisualType VisualType = RagdollVisualType::Visual1;
    Handle<SceneObject> VisualObject;
};

/// The looks of a ragdoll, one of each type to begin with.
struct RagdollVisual {
    static void Describe(TypeBuilder<RagdollVisual>& type);

    bool needSetVisual = true;
    std::vector<RagdollVisualContainer> visualContainers = {{RagdollVisualType::Visual1}, {RagdollVisualType::Visual2}};
};

/// Marks where a ragdoll's looks are kept.
class RagdollVisuals final : public Component {};

} // namespace fennick::sandbox
