#include "session/game/GameLogic.h"

#include "engine/data/References.h"
#include "engine/scene/SceneObject.h"

namespace fennick::session {

void GameLogic::Describe(TypeBuilder<GameLogic>& type) {
    type.Namespace("Corvane.Core.Runtime.Game")
        .Base<ExtendedBehavior<>>()
        .Field("States", &GameLogic::_states)
        .Operation("Reset", &GameLogic::Reset);
}

GameLogic& GameLogic::Instance() {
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

void GameLogic::Reset() {
    _states = Owner().FindInChildren<GameStateHandler>(Search::All);
}

void GameLogic::OnCreate() {
    *_instance = this;
}

} // namespace fennick::session
