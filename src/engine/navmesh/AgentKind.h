#pragma once

#include "engine/data/DataAsset.h"

namespace fennick::inline engine {

/// The build of one kind of walker. A surface is baked for one kind, and agents use the surfaces of theirs.
/// Surfaces and agents that name no kind belong together, and have these defaults.
class AgentKind final : public DataAsset {
public:
    static void Describe(TypeBuilder<AgentKind>& type);

    float radius = 0.5f;
    float height = 2;
    float stepHeight = 0.4f;
    float maxSlope = 45;
    /// The grain of the bake. Half the radius is a good one.
    float cellSize = 0.25f;
};

} // namespace fennick::inline engine
