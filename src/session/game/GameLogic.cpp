/*
 * Drives a game from preparation to its result popup by answering events on the shared channel.
 * `Restart` clears what was there, announces the current level and asks for the start popup; play
 * itself begins with the separate `StartGame` event, for which `GameStateHandler` listens. `Win`
 * and `Fail` count only while that handler reports a started game, and both end it before the
 * delayed popup. `OnCreate` has to subscribe before `OnFirstFrame` raises the first `Restart`, or
 * nothing here would answer it.
 */
#include "session/game/GameLogic.h"

#include "engine/data/References.h"
#include "engine/scene/SceneObject.h"
#include "events/channel/EventManager.h"
#include "persistence/stats/GlobalParameters.h"
#include "persistence/stats/PlayerStats.h"
#include "presentation/sound/SoundPlayer.h"
#include "session/game/ApplicationConfig.h"
#include "session/levels/LevelManager.h"

namespace fennick::session {

using events::EventManager;
using events::GameStatesEM;
using events::MainEnumEvent;
using events::PopupsEnum;
using persistence::GlobalParameters;
using persistence::PlayerStats;
using presentation::SoundPlayer;

void GameLogic::Describe(TypeBuilder<GameLogic>& type) {
    type.Namespace("Corvane.Core.Runtime.Game")
        .Base<ExtendedBehavior<>>()
        .Field("States", &GameLogic::_states)
        .Field("_earned", &GameLogic::_earned)
        .Operation("Reset", &GameLogic::Reset);
}

GameLogic& GameLogic::Instance() {
    // The first `*` reaches the shared handle, which tests false both before there is a game logic
    // and once it is gone.
    if (!*_instance) {
        throw NullReferenceError("There is no game logic");
    }
    return **_instance;
}

GameStateHandler& GameLogic::States() const {
    if (!_states) {
        throw NullReferenceError("The game logic has no state handler");
    }
    return *_states;
}

// Overwrites both handles, whereas `OnCreate` searches only for those left empty.
void GameLogic::Reset() {
    _states = Owner().FindInChildren<GameStateHandler>(Search::All);
    _earned = Owner().FindInChildren<meta::InGameEarnedCurrency>(Search::All);
}

void GameLogic::OnCreate() {
    *_instance = this;
    // As the editor's reset would have, for what the data left out.
    if (!_states) {
        _states = Owner().FindInChildren<GameStateHandler>(Search::All);
    }
    if (!_earned) {
        _earned = Owner().FindInChildren<meta::InGameEarnedCurrency>(Search::All);
    }
    // Each subscription is tied to `_dispose`, which `OnDestroy` disposes of, so the channel does
    // not keep calling a destroyed object.
    EventManager::Add(MainEnumEvent::NextLevel, {this, &GameLogic::NextLevel}).AddTo(_dispose);
    EventManager::Add(MainEnumEvent::Restart, {this, &GameLogic::Restart}).AddTo(_dispose);
    EventManager::Add(MainEnumEvent::Win, {this, &GameLogic::LevelWin}).AddTo(_dispose);
    EventManager::Add(MainEnumEvent::Fail, {this, &GameLogic::LevelFail}).AddTo(_dispose);
    EventManager::Add(MainEnumEvent::Pause, {this, &GameLogic::SetPause}).AddTo(_dispose);
}

void GameLogic::OnFirstFrame() {
    // Every object of the scene has registered by now.
    EventManager::Invoke(MainEnumEvent::Restart);
}

void GameLogic::Restart() {
    Prepare();
    StartGame();
}

void GameLogic::Prepare() {
    EventManager::Invoke(MainEnumEvent::Clear);
    // As it stands once the scene was cleared.
    const Asset<LevelDataBase> level = LevelManager::CurrentLevelData();
    // The level is announced before the player, so the player's listeners can build on it; both
    // receive the same `level`.
    EventManager::Invoke<Asset<LevelDataBase>>(MainEnumEvent::PrepareLevel, level);
    EventManager::Invoke<Asset<LevelDataBase>>(MainEnumEvent::PreparePlayer, level);
    EventManager::Invoke(MainEnumEvent::PrepareGame);
}

void GameLogic::StartGame() {
    // Counts when the start popup is requested, not when play begins: a restart from that popup
    // turns 4 plays into 5.
    PlayerStats::SetPlaysCount(PlayerStats::PlaysCount() + 1);
    GlobalParameters::SetAttemptCount(GlobalParameters::AttemptCount() + 1);
    EventManager::Invoke(PopupsEnum::OpenStartGame);
}

void GameLogic::LevelWin() {
    // `EndGame` below clears the started flag, so a second `Win`, or a `Fail` after it, stops here
    // uncounted.
    if (!States().IsStarted()) {
        return;
    }
    PlayerStats::SetWinsCount(PlayerStats::WinsCount() + 1);
    // Taken before the game ends, so that it holds what this game earned whenever the counter starts over. Without
    // a counter, the popup's request fails in its turn.
    std::optional<meta::CurrencyReward> reward;
    if (_earned && _earned->ObservedCurrency()) {
        reward = _earned->GenerateReward();
    }
    EventManager::Invoke(GameStatesEM::EndGame);
    EventManager::Invoke(GameStatesEM::OnWin);
    // The reward is captured by value because this method has returned long before the popup is
    // requested, by default 3 seconds later.
    InvokeAtTime(GameLoopDelaysConfig::Instance()->AfterWin(),
                 {this, [this, reward] {
                      SoundPlayer::PlaySoundFx("Win");
                      EventManager::Invoke<meta::CurrencyReward>(PopupsEnum::OpenWinPopup,
                                                                 reward ? *reward : _earned->GenerateReward());
                  }});
}

void GameLogic::LevelFail() {
    if (!States().IsStarted()) {
        return;
    }
    EventManager::Invoke(GameStatesEM::EndGame);
    EventManager::Invoke(GameStatesEM::OnFail);
    InvokeAtTime(GameLoopDelaysConfig::Instance()->AfterLose(), {this, [] {
                                                                     SoundPlayer::PlaySoundFx("Lose");
                                                                     EventManager::Invoke(PopupsEnum::OpenLosePopup);
                                                                 }});
}

void GameLogic::NextLevel() {
    // Comes before `Restart`, whose handling reads the current level in `Prepare`.
    LevelManager::UnlockNextLevel();
    EventManager::Invoke(MainEnumEvent::Restart);
}

// A toggle: two `Pause` events leave the flag as it was.
void GameLogic::SetPause() {
    States().SetPause(!States().IsPaused());
}

} // namespace fennick::session
