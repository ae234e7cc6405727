/*
 * Forwards the start and end signals of the `GameStateHandler` on its own object to optional event
 * assets, listening only while enabled.
 */
#include "session/game/AssetGameEventsProvider.h"

#include "engine/data/References.h"
#include "engine/scene/SceneObject.h"

namespace fennick::session {

void AssetGameEventsProvider::Describe(TypeBuilder<AssetGameEventsProvider>& type) {
    type.Namespace("Corvane.Core.Runtime.Game")
        .Requires<GameStateHandler>()
        .Field("_gameStarted", &AssetGameEventsProvider::_gameStarted)
        .Field("_gameEnded", &AssetGameEventsProvider::_gameEnded);
}

void AssetGameEventsProvider::OnCreate() {
    // `OnEnable` uses this handle unchecked; the `Requires` entry is what calls for a handler on
    // the same object.
    _handler = Owner().Find<GameStateHandler>();
}

void AssetGameEventsProvider::OnEnable() {
    _handler->Started.Add({this, &AssetGameEventsProvider::OnGameStarted});
    _handler->Ended.Add({this, &AssetGameEventsProvider::OnGameEnded});
}

void AssetGameEventsProvider::OnDisable() {
    // The handler may already be gone when this is disabled, and its signals with it, so there is
    // nothing left to remove.
    if (_handler) {
        _handler->Started.Remove({this, &AssetGameEventsProvider::OnGameStarted});
        _handler->Ended.Remove({this, &AssetGameEventsProvider::OnGameEnded});
    }
}

void AssetGameEventsProvider::OnGameStarted() {
    if (_gameStarted) {
        _gameStarted->Invoke();
    }
}

void AssetGameEventsProvider::OnGameEnded() {
    if (_gameEnded) {
        _gameEnded->Invoke();
    }
}

} // namespace fennick::session
