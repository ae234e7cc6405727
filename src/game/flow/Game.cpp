#include "game/flow/Game.h"

#include "engine/core/Application.h"
#include "engine/data/TypeBuilder.h"
#include "engine/input/Input.h"
#include "game/flow/Level.h"
#include "game/flow/LevelsHandler.h"
#include "game/screens/PopupsManager.h"

namespace fennick::game {

void Game::Describe(TypeBuilder<Game>& type) {
    type.Field("cameraTargetSetter", &Game::cameraTargetSetter)
        .Field("levelsHandler", &Game::levelsHandler)
        .Field("helicopter", &Game::helicopter)
        .Field("popupsManager", &Game::popupsManager)
        .Field("_globalCurrency", &Game::_globalCurrency)
        .Field("_currencyForWin", &Game::_currencyForWin)
        .Field("_currencyForLose", &Game::_currencyForLose)
        .Operation<int>("GetReward", &Game::GetReward);
}

LevelsHandler& Game::GetLevelsHandler() const {
    if (!levelsHandler) {
        throw NullReferenceError("The game has no levels handler");
    }
    return *levelsHandler;
}

PopupsManager& Game::GetPopupsManager() const {
    if (!popupsManager) {
        throw NullReferenceError("The game has no popups manager");
    }
    return *popupsManager;
}

Handle<Level> Game::GetCurrentLevel() const {
    return levelsHandler ? levelsHandler->GetCurrentLevel() : Handle<Level>();
}

void Game::GetReward(int value) {
    if (!_globalCurrency) {
        throw NullReferenceError("The game has no currency for rewards");
    }
    _globalCurrency->SetCount(_globalCurrency->Count() + value);
}

void Game::OnDestroy() {
    if (_instance->Get() == this) {
        *_instance = {};
    }
}

void Game::OnUpdate() {
    if constexpr (Application::IsDevelopmentBuild) {
        // The developer's shortcuts to the end of a level; they wait for a level to end. While a load is under way
        // the level that still stands has been finished already, and a second result popup would pay it twice.
        // Keys typed into a text field, such as the console's, are no shortcuts.
        const Input& input = Input::Get();
        const bool win = input.GetKey(Key::Space).wasPressed && !input.IsKeyboardClaimed();
        const bool lose = input.GetKey(Key::Return).wasPressed && !input.IsKeyboardClaimed();
        if ((!win && !lose) || !popupsManager || !levelsHandler || levelsHandler->IsLoading() || !GetCurrentLevel()) {
            return;
        }
        constexpr float Delay = 0.01f;
        if (win) {
            popupsManager->OpenPopup(popupsManager->WinPopup(), Delay);
        } else {
            popupsManager->OpenPopup(popupsManager->LosePopup(), Delay);
        }
    }
}

} // namespace fennick::game
