/*
 * Maps the application and game-loop configs to their data names and checks the values once they
 * have been read.
 */
#include "session/game/ApplicationConfig.h"

#include "engine/data/TypeBuilder.h"
#include "persistence/config/ConfigAttributes.h"

namespace fennick::session {

using persistence::ConfigAttribute;

void ApplicationConfig::Describe(TypeBuilder<ApplicationConfig>& type) {
    type.Namespace("Corvane.Core.Runtime.App")
        .Attribute(ConfigAttribute("Application", ConfigAttribute::UndefinedOrderId))
        .Field("TargetFrameRate", &ApplicationConfig::_targetFrameRate)
        .AfterRead([](const ApplicationConfig& config) {
            // A rate of 0 passes the check, while -1 does not.
            Expect(config._targetFrameRate >= 0, "a TargetFrameRate of 0 or more");
        });
}

void GameLoopDelaysConfig::Describe(TypeBuilder<GameLoopDelaysConfig>& type) {
    type.Namespace("Corvane.Core.Runtime.Game")
        .Field("AfterWin", &GameLoopDelaysConfig::_afterWin)
        .Field("AfterLose", &GameLoopDelaysConfig::_afterLose)
        .AfterRead([](const GameLoopDelaysConfig& config) {
            // One condition covers both delays, so a valid `AfterWin` of 3 does not make up for an
            // `AfterLose` of -1.
            Expect(config._afterWin >= 0 && config._afterLose >= 0, "delays of 0 seconds or more");
        });
}

} // namespace fennick::session
