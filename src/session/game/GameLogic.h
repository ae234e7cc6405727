#pragma once

#include "events/channel/EventDisposal.h"
#include "foundation/behaviors/ExtendedBehavior.h"
#include "meta/economic/currencies/InGameEarnedCurrency.h"
#include "session/game/GameStateHandler.h"

namespace fennick::session {

/// Runs the game session on the event channel: prepares and starts each game, counts plays, attempts and wins,
/// and after a win or a loss waits a while before it asks for the result popup.
class GameLogic final : public foundation::ExtendedBehavior<> {
public:
    static void Describe(TypeBuilder<GameLogic>& type);

    /// The one created last. Throws a `NullReferenceError` once it is gone, or before there was one.
    static GameLogic& Instance();

    /// Throws a `NullReferenceError` when there is none.
    GameStateHandler& States() const;

    /// Takes the first state handler and earned-currency counter found in the object's children.
    void Reset();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override { _dispose.Dispose(); }

    void Restart();
    void Prepare();
    void StartGame();
    void LevelWin();
    void LevelFail();
    void NextLevel();
    void SetPause();

    static inline Static<Handle<GameLogic>> _instance;

    Handle<GameStateHandler> _states;
    Handle<meta::InGameEarnedCurrency> _earned;
    events::EventDisposal _dispose;
};

} // namespace fennick::session
