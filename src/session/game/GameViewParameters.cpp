/*
 * Describes the sky and fog as two named fields, so that data can set both in one value.
 */
#include "session/game/GameViewParameters.h"

#include "engine/data/TypeBuilder.h"

namespace fennick::session {

void GameViewParameters::Describe(TypeBuilder<GameViewParameters>& type) {
    type.Namespace("Corvane.Core.Runtime.Game")
        .Field("Sky", &GameViewParameters::Sky)
        .Field("Fog", &GameViewParameters::Fog);
}

} // namespace fennick::session
