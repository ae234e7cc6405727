/*
 * Names the scene setting for the reader and checks it once the data is read, so an empty scene
 * name is refused.
 */
#include "game/flow/LoadingConfig.h"

#include "engine/data/TypeBuilder.h"

namespace fennick::game {

void LoadingConfig::Describe(TypeBuilder<LoadingConfig>& type) {
    type.Namespace("Corvane.Core.Runtime.App")
        .Field("GameSceneName", &LoadingConfig::_gameSceneName)
        .AfterRead([](const LoadingConfig& config) { Expect(!config._gameSceneName.empty(), "a GameSceneName"); });
}

} // namespace fennick::game
