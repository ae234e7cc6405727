#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "events/channel/EventDisposal.h"

namespace fennick::session {

/// Whether a game is running, which is what lets input through, and whether it is paused.
class GameStateHandler final : public Component {
public:
    static void Describe(TypeBuilder<GameStateHandler>& type);

    bool IsStarted() const { return _isStarted; }

    /// Only a flag: nothing stops while it is set.
    bool IsPaused() const { return _isPaused; }
    void SetPause(bool isActive) { _isPaused = isActive; }

    Signal<> Started;
    Signal<> Ended;

private:
    void OnCreate() override;
    void OnDestroy() override { _dispose.Dispose(); }

    void OnGameStarted();
    void OnGameEnded();

    bool _isStarted = false;
    bool _isPaused = false;
    events::EventDisposal _dispose;
};

} // namespace fennick::session
