#pragma once

#include "events/gameevents/GameEvent.h"
#include "session/game/GameStateHandler.h"

namespace fennick::session {

/// Tells channel assets when a game starts and ends, for listeners wired up in data.
class AssetGameEventsProvider final : public Component {
public:
    static void Describe(TypeBuilder<AssetGameEventsProvider>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnGameStarted();
    void OnGameEnded();

    /// Either may be left out.
    Asset<events::VoidEvent> _gameStarted;
    Asset<events::VoidEvent> _gameEnded;
    Handle<GameStateHandler> _handler;
};

} // namespace fennick::session
