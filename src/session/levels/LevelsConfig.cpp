/*
 * Registers the tutorial and main level lists, which `LevelManager` reads to turn an index into a
 * level.
 */
#include "session/levels/LevelsConfig.h"

#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"

namespace fennick::session {

void LevelsConfig::Describe(TypeBuilder<LevelsConfig>& type) {
    type.Namespace("Corvane.Core.Runtime.Levels")
        .Field("Tutorial", &LevelsConfig::_tutorial)
        .Field("Main", &LevelsConfig::_main);
}

} // namespace fennick::session
