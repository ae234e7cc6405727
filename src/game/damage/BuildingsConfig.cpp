/*
 * Registers two delays that run in sequence: a piece that draws 4 seconds is removed after 5.5 by
 * default.
 */
#include "game/damage/BuildingsConfig.h"

#include "engine/data/TypeBuilder.h"

namespace fennick::game {

void BuildingsConfig::Describe(TypeBuilder<BuildingsConfig>& type) {
    type.Field("disableTimeRandRange", &BuildingsConfig::disableTimeRandRange)
        .Field("fullDestroyTime", &BuildingsConfig::fullDestroyTime);
}

} // namespace fennick::game
