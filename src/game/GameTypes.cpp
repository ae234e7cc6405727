#include "game/GameTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/flow/Game.h"
#include "game/flow/Level.h"
#include "game/flow/LevelProgressionConfig.h"
#include "game/flow/LevelsHandler.h"
#include "game/flow/LoadingConfig.h"
#include "game/flow/MainLoader.h"
#include "game/flow/SplashPopup.h"
#include "game/screens/GameLogicPopups.h"
#include "game/screens/GameScreen.h"
#include "game/screens/PopupsManager.h"
#include "game/screens/ResultPopups.h"
#include "game/screens/SettingsPopup.h"
#include "game/screens/StartGamePopup.h"
#include "game/tutorial/TutButton.h"
#include "game/tutorial/TutControl.h"
#include "game/tutorial/TutorialClickControl.h"
#include "game/tutorial/TutorialPopup.h"

namespace fennick::game {

void RegisterTypes(TypeRegistry& types) {
    // The flow from the loading screen to a level and back, and its screens.
    types.Add<Game, Level, LevelProgressionConfig, LevelsHandler, LoadingConfig, MainLoader, SplashPopup>();
    types.Add<GameScreen, PopupsManager, StartGamePopup, WinPopup, LosePopup, WinPopupAddit, LosePopupAddit,
              SettingsPopup, PausePopup, LicensePopup, BonusLevelPopup, ChestPopup>();
    types.Add<TutControl, TutButton, TutObject, TutorialClickControl, TutorialPopup>();
}

} // namespace fennick::game
