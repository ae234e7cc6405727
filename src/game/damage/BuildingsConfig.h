#pragma once

#include "engine/math/Vectors.h"
#include "persistence/config/ObjectConfig.h"

namespace fennick::game {

/// How long the pieces of a fallen building stay in play.
class BuildingsConfig final : public persistence::ObjectConfig<BuildingsConfig> {
public:
    static void Describe(TypeBuilder<BuildingsConfig>& type);

    /// Seconds after the fall, from and to, until a piece stops colliding.
    Vector2 disableTimeRandRange{2.8f, 5};

    /// Seconds after that until the piece is removed.
    float fullDestroyTime = 1.5f;
};

} // namespace fennick::game
