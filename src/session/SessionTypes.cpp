/*
 * Connects the session module to the engine in two separate steps. `RegisterTypes` adds its
 * configs, components, level data and selection types to the registry it is given, while
 * `AddLoadHooks` queues work around the first scene load. The hooks in turn use two of the
 * registered types, `RuntimeDispatcher` and `ApplicationConfig`.
 */
#include "session/SessionTypes.h"

#include "engine/Engine.h"
#include "engine/data/TypeRegistry.h"
#include "session/game/AppSetup.h"
#include "session/game/ApplicationConfig.h"
#include "session/game/AssetGameEventsProvider.h"
#include "session/game/GameLogic.h"
#include "session/game/GameStateHandler.h"
#include "session/game/GameViewParameters.h"
#include "session/game/RuntimeDispatcher.h"
#include "session/input/HoldInputProvider.h"
#include "session/input/InputConfig.h"
#include "session/input/InputReaders.h"
#include "session/input/JoystickInputProvider.h"
#include "session/input/SwipeInputProvider.h"
#include "session/input/TapInputProvider.h"
#include "session/input/TouchPanel.h"
#include "session/levels/LegacyRunnerLevelGenerator.h"
#include "session/levels/LevelExtensions.h"
#include "session/levels/LevelGenerators.h"
#include "session/levels/LevelManager.h"
#include "session/levels/LevelSegments.h"
#include "session/levels/LevelsConfig.h"
#include "session/notifications/PushNotifications.h"
#include "session/selection/SelectionContexts.h"
#include "session/selection/SelectionManager.h"
#include "session/selection/SelectionResponses.h"
#include "session/selection/Selectors.h"

namespace fennick::session {

void RegisterTypes(TypeRegistry& types) {
    types.Add<ApplicationConfig, GameLoopDelaysConfig, RuntimeDispatcher, GameLogic, GameStateHandler,
              AssetGameEventsProvider, GameViewParameters>();
    types
        .Add<InputConfig, TapInputProvider, HoldInputProvider, SwipeInputProvider, JoystickInputProvider, TouchPanel>();
    types.Add<KeyInputReader, TouchInputReader, SwipeInputReader>();
    types.Add<ILevelExtensionData, LevelDataBase, TemplateLevelData, SceneLevelData, RunnerLevelData,
              LegacyRunnerLevelData, LevelsConfig, LevelGeneratorBase, LevelManager>();
    // `SceneSingleton<LevelFocusPoint>` has its own entry beside `LevelFocusPoint`, since an
    // instantiated template is a distinct type.
    types.Add<SimpleLevelGenerator, RunnerLevelGenerator, LegacyRunnerLevelGenerator, LevelSegmentBase, GameElement,
              LevelSegmentsData, LevelSegmentVisual, LevelFocusPoint, foundation::SceneSingleton<LevelFocusPoint>,
              BackgroundLevelExtension, FogLevelExtension, SkyboxLevelExtension, EnvironmentLevelExtension,
              VisualLevelExtension, LevelLook>();
    types.Add<SelectionManager, SelectionManager::SelectionEvents, MouseScreenRayProvider, RayCastBasedTagSelector,
              ResponsiveSelector, Selectable, OutlineSelectionResponse, OutlineSaver, DebugSelectionResponse,
              RootSelectionContext, UIBehaviorSelectionContext, SelectableUIBehavior, SelectableComponent, Locker,
              UILocker>();
    types.Add<PushNotifications, NavigationTest>();
}

// Only stores the two functions; neither runs here. Both are appended without a check for
// duplicates, so a second call on the same engine would queue them twice, and the later dispatcher
// would become the `Instance`.
void AddLoadHooks(Engine& engine) {
    // The host exists before the first scene, so that scene's objects can already reach
    // `RuntimeDispatcher::Instance`.
    engine.BeforeFirstScene.emplace_back(&RuntimeDispatcher::CreateUpdater);
    // Both entries are static functions, so no object has to outlive the queue.
    engine.AfterFirstScene.emplace_back(&AppSetup::Init);
}

} // namespace fennick::session
