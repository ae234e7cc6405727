#include "session/SessionTypes.h"

#include "engine/Engine.h"
#include "engine/data/TypeRegistry.h"
#include "session/game/AppSetup.h"
#include "session/game/ApplicationConfig.h"
#include "session/game/AssetGameEventsProvider.h"
#include "session/game/GameLogic.h"
#include "session/game/GameStateHandler.h"
#include "session/game/RuntimeDispatcher.h"
#include "session/input/HoldInputProvider.h"
#include "session/input/InputConfig.h"
#include "session/input/JoystickInputProvider.h"
#include "session/input/SwipeInputProvider.h"
#include "session/input/TapInputProvider.h"
#include "session/input/TouchPanel.h"
#include "session/levels/LevelManager.h"
#include "session/levels/LevelsConfig.h"

namespace fennick::session {

void RegisterTypes(TypeRegistry& types) {
    types.Add<ApplicationConfig, GameLoopDelaysConfig, RuntimeDispatcher, GameLogic, GameStateHandler,
              AssetGameEventsProvider>();
    types
        .Add<InputConfig, TapInputProvider, HoldInputProvider, SwipeInputProvider, JoystickInputProvider, TouchPanel>();
    types.Add<ILevelExtensionData, LevelDataBase, TemplateLevelData, SceneLevelData, RunnerLevelData,
              LegacyRunnerLevelData, LevelsConfig, LevelGeneratorBase, LevelManager>();
}

void AddLoadHooks(Engine& engine) {
    engine.BeforeFirstScene.emplace_back(&RuntimeDispatcher::CreateUpdater);
    engine.AfterFirstScene.emplace_back(&AppSetup::Init);
}

} // namespace fennick::session
