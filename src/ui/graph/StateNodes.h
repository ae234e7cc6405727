#pragma once

#include "events/channel/EventKeys.h"
#include "ui/graph/GraphConditions.h"
#include "ui/graph/State.h"

namespace fennick::events {
class EventDisposal;
}

namespace fennick::ui {

/// Where a run of the graph begins.
class StartupSceneNode final : public State {
public:
    static void Describe(TypeBuilder<StartupSceneNode>& type);

    std::vector<std::string> OutputNames() const override { return {"Output"}; }
    void Run() override { Complete("Output"); }
};

/// Leads on through "True" or "False", as its condition says.
class ConditionState final : public State {
public:
    static void Describe(TypeBuilder<ConditionState>& type);

    std::vector<std::string> InputNames() const override { return {"Input"}; }
    std::vector<std::string> OutputNames() const override { return {"True", "False"}; }

    /// Throws when it has no condition.
    void Run() override;

    std::unique_ptr<ICondition> Condition;
};

/// Leads on through "OnTimeout" after `Second` seconds of real time, paused game or not.
class WaitTime final : public State {
public:
    static void Describe(TypeBuilder<WaitTime>& type);

    std::vector<std::string> InputNames() const override { return {"StartTimer"}; }
    std::vector<std::string> OutputNames() const override { return {"OnTimeout"}; }
    void Run() override;

    /// Completes only the run that started the wait.
    void OnTimeout(std::uint64_t activation);

    float Second = 0;
};

/// Raises an event and stays: the graph moves on only when a listener node hears something.
class EventInvokerState : public State {
public:
    static void Describe(TypeBuilder<EventInvokerState>& type);

    std::vector<std::string> InputNames() const override { return {"Input"}; }
};

/// Raises its key on the event channel, without an argument.
class CustomEventInvokerState final : public EventInvokerState {
public:
    static void Describe(TypeBuilder<CustomEventInvokerState>& type);

    void Run() override;

    std::string EventKey;
};

/// Raises its game state on the event channel.
class GameStatesInvokerState final : public EventInvokerState {
public:
    static void Describe(TypeBuilder<GameStatesInvokerState>& type);

    void Run() override;

    events::GameStatesEM GameState = events::GameStatesEM::Paused;
};

/// A state that the graph jumps to whenever its event is raised, and that leads on through "Output" at once.
class EventListenerState : public State {
public:
    static void Describe(TypeBuilder<EventListenerState>& type);

    using Selected = Delegate<void(EventListenerState&)>;

    std::vector<std::string> OutputNames() const override { return {"Output"}; }
    void Run() override { Complete("Output"); }

    /// Calls `selected` with this node at each raise of its event, until `container` is disposed.
    virtual void Subscribe(Selected selected, events::EventDisposal& container) = 0;
};

/// Listens for its key on the event channel.
class VoidEventListenerState final : public EventListenerState {
public:
    static void Describe(TypeBuilder<VoidEventListenerState>& type);

    void Subscribe(Selected selected, events::EventDisposal& container) override;

    std::string EventKey;
};

/// Listens for its game state on the event channel.
class GameStatesListenerState final : public EventListenerState {
public:
    static void Describe(TypeBuilder<GameStatesListenerState>& type);

    void Subscribe(Selected selected, events::EventDisposal& container) override;

    events::GameStatesEM GameState = events::GameStatesEM::Paused;
};

} // namespace fennick::ui
