/*
 * Handles the end of a level along two paths. WinPopup and LosePopup show the earnings and answer
 * a button or a timer by sending a MainEnumEvent. WinPopupAddit and LosePopupAddit instead call
 * the Game and its LevelsHandler directly to load the base, pay the reward and report the result,
 * and then close the popup they refer to.
 */
#include "game/screens/ResultPopups.h"

#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "events/channel/EventManager.h"
#include "game/flow/Game.h"
#include "game/flow/LevelsHandler.h"
#include "persistence/stats/GlobalParameters.h"

namespace fennick::game {

using events::EventManager;
using events::MainEnumEvent;

namespace {

// An amount of 250 reads "250$". Without a label or a Game the text stays as it was.
void ShowEarned(const Handle<Text>& label, bool win) {
    if (label) {
        if (const Handle<Game> game = Game::Instance()) {
            label->SetText(fmt::format("{}$", game->GetEarnedCurrency(win)));
        }
    }
}

} // namespace

void WinPopup::Describe(TypeBuilder<WinPopup>& type) {
    type.Namespace("Core.UI.Popups")
        .Base<ui::Popup>()
        .Field("_needExitTime", &WinPopup::_needExitTime)
        .Field("_exitTime", &WinPopup::_exitTime)
        .Field("_cointsCount", &WinPopup::_cointsCount)
        .Field("_reward", &WinPopup::_reward)
        .Operation("NextLevel", &WinPopup::NextLevel)
        .Operation("RestartLevel", &WinPopup::RestartLevel);
}

void WinPopup::Initialize(const meta::CurrencyReward& reward) {
    _reward = reward;
    // OnStart writes to the same label from the game's earnings, so the later of the two decides
    // what is shown.
    if (_cointsCount) {
        _cointsCount->SetText(std::to_string(reward.Count()));
    }
    // The timer starts here and not in OnStart, so a win popup that is never initialized waits for
    // a button.
    if (_needExitTime) {
        _exitRoutine = StartRoutine(Exit());
    }
}

void WinPopup::OnStart() {
    ShowEarned(_cointsCount, true);
}

Routine WinPopup::Exit() {
    // Unscaled time goes on even when game time is paused.
    co_await UnscaledSeconds(_exitTime);
    NextLevel();
}

void WinPopup::NextLevel() {
    // A button press must end the waiting timer, or it would call NextLevel again and raise the
    // number twice.
    _exitRoutine.Stop();
    // Raised before the event, so that listeners already read the new number: a stored 7 is 8 by
    // then.
    persistence::GlobalParameters::SetDoubleLevelNumber(persistence::GlobalParameters::DoubleLevelNumber() + 1);
    Close();
    EventManager::Invoke(MainEnumEvent::NextLevel);
}

// Playing again leaves the level number as it is.
void WinPopup::RestartLevel() {
    EventManager::Invoke(MainEnumEvent::Restart);
    Close();
}

void LosePopup::Describe(TypeBuilder<LosePopup>& type) {
    type.Namespace("Core.UI.Popups")
        .Base<ui::Popup>()
        .Field("_needExitTime", &LosePopup::_needExitTime)
        .Field("_exitTime", &LosePopup::_exitTime)
        .Field("_cointsCount", &LosePopup::_cointsCount)
        .Field("losePopupAddit", &LosePopup::losePopupAddit)
        .Operation("RestartLevel", &LosePopup::RestartLevel);
}

// Unlike the win popup, this one needs no Initialize for its timer to start.
void LosePopup::OnStart() {
    if (_needExitTime) {
        exitRoutine = StartRoutine(Exit());
    }
    ShowEarned(_cointsCount, false);
}

Routine LosePopup::Exit() {
    co_await UnscaledSeconds(_exitTime);
    RestartLevel();
}

void LosePopup::RestartLevel() {
    exitRoutine.Stop();
    EventManager::Invoke(MainEnumEvent::Restart);
    Close();
}

void WinPopupAddit::Describe(TypeBuilder<WinPopupAddit>& type) {
    type.Field("winPopup", &WinPopupAddit::winPopup).Operation("NextButtonClicked", &WinPopupAddit::NextButtonClicked);
}

void WinPopupAddit::NextButtonClicked() {
    if (_isFinished) {
        return;
    }
    // Set before the work begins, so that a second click cannot pay the reward twice.
    _isFinished = true;
    // A Game has to exist by the time this button can be clicked.
    Game& game = *Game::Instance();
    LevelsHandler& levels = game.GetLevelsHandler();
    levels.LoadPlayerBase();
    levels.SendLevelCompleteActions(LevelResult::Win, "player win", "");
    game.GetReward(game.GetEarnedCurrency(true));
    if (winPopup) {
        winPopup->Close();
    }
}

void LosePopupAddit::Describe(TypeBuilder<LosePopupAddit>& type) {
    type.Field("losePopup", &LosePopupAddit::losePopup)
        .Operation("RestartButtonClicked", &LosePopupAddit::RestartButtonClicked);
}

void LosePopupAddit::RestartButtonClicked() {
    if (_isFinished) {
        return;
    }
    // The same guard as for a win: one click, one payment and one report.
    _isFinished = true;
    Game& game = *Game::Instance();
    LevelsHandler& levels = game.GetLevelsHandler();
    const Handle<Level> level = levels.GetCurrentLevel();
    // The name is copied before LoadPlayerBase, because afterwards the current level may no longer
    // be the one that was lost. Without a level the name is empty.
    const std::string enemyName = level ? level->MonsterName() : std::string();
    levels.LoadPlayerBase();
    game.GetReward(game.GetEarnedCurrency(false));
    levels.SendLevelCompleteActions(LevelResult::Lose, "player lose", enemyName);
    if (losePopup) {
        losePopup->Close();
    }
}

} // namespace fennick::game
