#pragma once

#include "events/channel/EventDisposal.h"
#include "ui/graph/State.h"

namespace fennick::ui {

class EventListenerState;
class StartupSceneNode;

/// A graph of states run from its start node. Each state that completes names the next; a listener node takes the
/// graph to itself whenever its event is raised, wherever the graph stands.
class StateMachineGraph : public NodeGraph {
public:
    static void Describe(TypeBuilder<StateMachineGraph>& type);

    State* CurrentState() const { return _currentState; }

    /// Finds the start node and subscribes the listener nodes, until `Dispose`.
    void Initialize();

    /// Without a start node, logs an error and stays where it is.
    void RunFromStart();

    /// States that complete at once run one after another, not inside each other: a loop of them that comes back to
    /// a state is logged as an error and stops there.
    void SetState(State* state);

    /// Ends the run. Nothing still under way (a wait, an open popup) moves the graph after this.
    void Dispose();

private:
    void OnStateCompleted(State& state);
    void OnEventExecuted(EventListenerState& listener);
    void Enter(State& state);

    std::unique_ptr<events::EventDisposal> _eventDisposal;
    State* _currentState = nullptr;
    StartupSceneNode* _startNode = nullptr;
    State* _pending = nullptr;
    bool _isStepping = false;
};

/// The graph of menus and popup sequences that a scene's `UIGraphExecutor` runs.
class PopupsGraph final : public StateMachineGraph {
public:
    static void Describe(TypeBuilder<PopupsGraph>& type);
};

} // namespace fennick::ui
