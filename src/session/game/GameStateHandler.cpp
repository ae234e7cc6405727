/*
 * Turns the channel's `StartGame` and `EndGame` events into a flag to query and signals to listen
 * to.
 */
#include "session/game/GameStateHandler.h"

#include "engine/data/TypeBuilder.h"
#include "events/channel/EventManager.h"

namespace fennick::session {

using events::EventManager;
using events::GameStatesEM;

void GameStateHandler::Describe(TypeBuilder<GameStateHandler>& type) {
    type.Namespace("Corvane.Core.Runtime.Game");
}

void GameStateHandler::OnCreate() {
    EventManager::Add(GameStatesEM::StartGame, {this, &GameStateHandler::OnGameStarted}).AddTo(_dispose);
    EventManager::Add(GameStatesEM::EndGame, {this, &GameStateHandler::OnGameEnded}).AddTo(_dispose);
}

void GameStateHandler::OnGameStarted() {
    // Set before the signal, so that listeners calling `IsStarted` already see the new state;
    // `OnGameEnded` keeps the same order.
    _isStarted = true;
    Started.Invoke();
}

void GameStateHandler::OnGameEnded() {
    _isStarted = false;
    Ended.Invoke();
}

} // namespace fennick::session
