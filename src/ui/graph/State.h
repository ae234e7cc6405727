#pragma once

#include "engine/core/Signal.h"
#include "ui/graph/NodeGraph.h"

#include <cstdint>

namespace fennick::ui {

class StateMachineGraph;

/// What every port carries. Nothing reads it.
struct StateTransition {
    static void Describe(TypeBuilder<StateTransition>& type);
};

/// A transition that a popup reports by name.
struct PopupTransition : StateTransition {
    static void Describe(TypeBuilder<PopupTransition>& type);

    std::string Target;
};

/// A node that the state machine runs. When it is done it completes through one of its outputs, and the machine
/// goes on to the state that output leads to.
class State : public Node {
public:
    static void Describe(TypeBuilder<State>& type);

    /// Raised with this state as it completes.
    Signal<State&> Completed;

    /// Set by the first completion, and never cleared.
    bool IsDone() const { return _isDone; }

    /// Behind the output through which it completed last.
    State* NextState() const { return _nextState; }

    virtual void Run() = 0;

protected:
    virtual void OnEnded() {}

    /// Throws when the node is in a graph that is not a state machine, or in none.
    StateMachineGraph& Graph();

    /// Through the output of that name. An output that is not there or leads nowhere is logged, and the state
    /// stays as it is.
    void Complete(std::string_view output);

    /// Counts the runs, so that a wait or popup of an earlier run, or of a run that was given up, completes nothing.
    std::uint64_t Activation() const { return _activation; }

private:
    friend class StateMachineGraph;

    void Enter() {
        ++_activation;
        Run();
    }
    void Abandon() { ++_activation; }

    StateMachineGraph* _stateMachine = nullptr;
    State* _nextState = nullptr;
    bool _isDone = false;
    std::uint64_t _activation = 0;
};

} // namespace fennick::ui
