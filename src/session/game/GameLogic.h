#pragma once

#include "foundation/behaviors/ExtendedBehavior.h"
#include "session/game/GameStateHandler.h"

namespace fennick::session {

/// Runs the game session: prepares and starts each game, counts it, and asks for the result popup after a win or
/// a loss.
class GameLogic final : public foundation::ExtendedBehavior<> {
public:
    static void Describe(TypeBuilder<GameLogic>& type);

    /// The one created last. Throws a `NullReferenceError` once it is gone, or before there was one.
    static GameLogic& Instance();

    GameStateHandler& States() const;

    /// Takes the first state handler found in the object's children.
    void Reset();

private:
    void OnCreate() override;

    static inline Static<Handle<GameLogic>> _instance;

    Handle<GameStateHandler> _states;
};

} // namespace fennick::session
