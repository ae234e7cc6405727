/*
 * Gives the states their way of finishing: a named output is resolved to the next state, and
 * whoever listens to `Completed` is told. The state only records where to go; entering the next
 * state is left to the listener.
 */
#include "ui/graph/State.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "ui/graph/StateMachineGraph.h"

namespace fennick::ui {

void StateTransition::Describe(TypeBuilder<StateTransition>&) {}

void PopupTransition::Describe(TypeBuilder<PopupTransition>& type) {
    type.Base<StateTransition>().Field("Target", &PopupTransition::Target);
}

void State::Describe(TypeBuilder<State>& type) {
    type.Base<Node>().Abstract();
}

StateMachineGraph& State::Graph() {
    if (!_stateMachine) {
        // The cast is done once and its result kept for later calls.
        _stateMachine = dynamic_cast<StateMachineGraph*>(GetGraph());
        if (!_stateMachine) {
            throw InvalidOperationError("Cannot use state out of state machine");
        }
    }
    return *_stateMachine;
}

void State::Complete(std::string_view outputName) {
    const NodePort* output = GetOutputPort(outputName);
    if (!output) {
        Log::Error("output is null");
        return;
    }
    if (!output->IsConnected()) {
        Log::Error("output {} of {} is not connected", outputName, Name());
        return;
    }
    // Only the first connection of an output is followed; further ones have no effect on the run.
    auto* next = dynamic_cast<State*>(output->Connections().front().node);
    if (!next) {
        Log::Error("output {} of {} leads to {}, which is not a state", outputName, Name(),
                   output->Connections().front().node->Name());
        return;
    }
    // The order matters: a listener reads `NextState` during the signal and may enter this very
    // state again, so the result must be stored and the old run cleaned up before it is raised.
    _nextState = next;
    _isDone = true;
    OnEnded();
    Completed.Invoke(*this);
}

} // namespace fennick::ui
