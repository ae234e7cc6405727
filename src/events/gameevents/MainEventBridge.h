#pragma once

#include "engine/data/WiredEvent.h"
#include "engine/scene/Component.h"
#include "events/channel/EventDisposal.h"
#include "events/channel/EventKeys.h"

// What lets data raise and answer the game-flow keys of the event manager.

namespace fennick::events {

/// Raises one game-flow key, without an argument, when sent.
class MainEventSender final : public Component {
public:
    static void Describe(TypeBuilder<MainEventSender>& type);

    void Send();

private:
    MainEnumEvent _event = MainEnumEvent::NextLevel;
};

/// Answers one game-flow key, raised without an argument, while it is enabled.
class MainEventListener final : public Component {
public:
    static void Describe(TypeBuilder<MainEventListener>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    MainEnumEvent _event = MainEnumEvent::NextLevel;
    WiredEvent<> _callback;
    EventDisposal _disposal;
};

} // namespace fennick::events
