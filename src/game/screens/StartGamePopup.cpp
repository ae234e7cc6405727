/*
 * Wires the start button to the launch of the next level, and publishes the popup through a static
 * handle.
 */
#include "game/screens/StartGamePopup.h"

#include "engine/data/TypeBuilder.h"
#include "game/flow/Game.h"
#include "game/flow/LevelsHandler.h"

namespace fennick::game {

void StartGamePopup::Describe(TypeBuilder<StartGamePopup>& type) {
    type.Namespace("Corvane.UI.Popups.DifferentPopups")
        .Base<ui::Popup>()
        .Field("_startButton", &StartGamePopup::_startButton);
}

void StartGamePopup::OnStart() {
    if (_startButton) {
        _startButton->Clicked.Add({this, &StartGamePopup::StartLevel});
    }
}

void StartGamePopup::OnDestroy() {
    // Cleared only while it still points here: a second popup that woke in the meantime has taken
    // the handle over and must keep it.
    if (_instance->Get() == this) {
        *_instance = {};
    }
}

void StartGamePopup::StartLevel() {
    // Only the city flow has a game; the game-logic flow's copy only closes.
    if (const Handle<Game> game = Game::Instance()) {
        game->GetLevelsHandler().LaunchNextLevel();
    }
}

} // namespace fennick::game
