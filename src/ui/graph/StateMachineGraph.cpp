/*
 * Drives a graph from state to state. Completed states and raised events both end in `SetState`,
 * whose loop enters one state after another until one of them waits. The graph listens only to its
 * current state, so a state that it has left can't move it. `Initialize` must come before
 * `RunFromStart`, since it finds the start node.
 */
#include "ui/graph/StateMachineGraph.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "ui/graph/StateNodes.h"

#include <set>

namespace fennick::ui {

void StateMachineGraph::Describe(TypeBuilder<StateMachineGraph>& type) {
    type.Base<NodeGraph>();
}

void PopupsGraph::Describe(TypeBuilder<PopupsGraph>& type) {
    type.Base<StateMachineGraph>();
}

void StateMachineGraph::Initialize() {
    _eventDisposal = std::make_unique<events::EventDisposal>();
    _startNode = nullptr;
    for (const auto& node : Nodes()) {
        if (auto* start = dynamic_cast<StartupSceneNode*>(node.get())) {
            // With several start nodes, the first in the graph's order is taken.
            _startNode = start;
            break;
        }
    }
    for (const auto& node : Nodes()) {
        if (auto* listener = dynamic_cast<EventListenerState*>(node.get())) {
            listener->Subscribe({this, &StateMachineGraph::OnEventExecuted}, *_eventDisposal);
        }
    }
}

void StateMachineGraph::RunFromStart() {
    if (!_startNode) {
        Log::Error("start node not found in the graph {}", Label());
        return;
    }
    SetState(_startNode);
}

void StateMachineGraph::SetState(State* state) {
    if (!state) {
        Log::Error("no state to go to in the graph {}", Label());
        return;
    }
    // There is one slot, not a queue: when several requests arrive during a step, the last one
    // wins.
    _pending = state;
    if (_isStepping) {
        return;
    }
    // A state that completes at once hands its successor back here rather than running it inside itself.
    _isStepping = true;
    // The set lasts for one chain of immediate completions. A loop that contains a wait or a popup
    // is fine, because the later completion calls `SetState` anew with an empty set.
    std::set<State*> visited;
    try {
        // The slot is emptied before the state is entered, so whatever it holds afterwards was
        // requested by that state's run. A start node leading to a condition leading to a popup
        // takes three turns, and then the empty slot ends the loop.
        while (State* next = std::exchange(_pending, nullptr)) {
            if (!visited.insert(next).second) {
                Log::Error("the graph {} runs round in a loop of states through {} without waiting", Label(),
                           next->Name());
                break;
            }
            Enter(*next);
        }
    } catch (...) {
        // Left set, the flag would make each later `SetState` store its state and return without
        // running it.
        _isStepping = false;
        _pending = nullptr;
        throw;
    }
    _isStepping = false;
}

void StateMachineGraph::Enter(State& state) {
    const Signal<State&>::Listener completed{this, &StateMachineGraph::OnStateCompleted};
    if (_currentState) {
        // Removing first also keeps a state that is entered twice in a row from holding the
        // listener twice.
        _currentState->Completed.Remove(completed);
    }
    _currentState = &state;
    // Added before the state is entered, since it may complete inside that call.
    state.Completed.Add(completed);
    state.Enter();
}

void StateMachineGraph::Dispose() {
    if (_currentState) {
        _currentState->Completed.Remove({this, &StateMachineGraph::OnStateCompleted});
        // Raises the run count, so a wait or close callback that still holds the old number is
        // ignored.
        _currentState->Abandon();
    }
    _currentState = nullptr;
    _startNode = nullptr;
    _pending = nullptr;
    if (_eventDisposal) {
        _eventDisposal->Dispose();
    }
}

void StateMachineGraph::OnStateCompleted(State& state) {
    SetState(state.NextState());
}

void StateMachineGraph::OnEventExecuted(EventListenerState& listener) {
    SetState(&listener);
}

} // namespace fennick::ui
