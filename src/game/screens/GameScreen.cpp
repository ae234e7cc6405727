/*
 * Connects popup events to the screen: OnCreate subscribes a handler for each of three events, and
 * the handlers open popups by name. The subscriptions gather in `_disposable`, which OnDestroy
 * empties before the base class is torn down, so that no event reaches a screen half destroyed.
 */
#include "game/screens/GameScreen.h"

#include "engine/data/TypeBuilder.h"
#include "events/channel/EventManager.h"
#include "game/screens/ResultPopups.h"
#include "game/screens/SettingsPopup.h"
#include "presentation/sound/SoundPlayer.h"

namespace fennick::game {

using events::EventManager;
using events::GameStatesEM;
using events::PopupsEnum;

void GameScreen::Describe(TypeBuilder<GameScreen>& type) {
    type.Namespace("Corvane.UI.Screens")
        .Base<ui::BaseScreen>()
        .Operation("OpenStartGame", &GameScreen::OpenStartGame)
        .Operation("OpenLosePopup", &GameScreen::OpenLosePopup)
        .Operation("Settings", &GameScreen::Settings);
}

void GameScreen::OnCreate() {
    BaseScreen::OnCreate();
    EventManager::Add(PopupsEnum::OpenStartGame, {this, &GameScreen::OpenStartGame}).AddTo(_disposable);
    EventManager::Add(PopupsEnum::OpenLosePopup, {this, &GameScreen::OpenLosePopup}).AddTo(_disposable);
    // The win event carries a reward, so it needs the typed form of Add.
    EventManager::Add<meta::CurrencyReward>(
        PopupsEnum::OpenWinPopup, {this, [this](const meta::CurrencyReward& reward) { OpenWinPopup(reward); }})
        .AddTo(_disposable);
}

void GameScreen::OnDestroy() {
    _disposable.Dispose();
    BaseScreen::OnDestroy();
}

void GameScreen::OpenStartGame() {
    // StartGame is sent by the popup's callback and not here, so opening the popup does not start
    // the game.
    OpenPopup<ui::Popup>("StartGamePopup", {}, {this, [] { EventManager::Invoke(GameStatesEM::StartGame); }});
}

void GameScreen::OpenLosePopup() {
    OpenPopup<LosePopup>("LosePopup", {}, {}, true);
}

void GameScreen::OpenWinPopup(const meta::CurrencyReward& reward) {
    // The reward is captured by value, so the setup does not depend on the event's argument still
    // being alive.
    OpenPopup<WinPopup>("WinPopup", {this, [reward](WinPopup& popup) { popup.Initialize(reward); }}, {}, true);
}

void GameScreen::Settings() {
    presentation::SoundPlayer::PlaySoundFx("Click");
    OpenPopup<SettingsPopup>("SettingsPopup");
}

} // namespace fennick::game
