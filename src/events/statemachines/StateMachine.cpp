/*
 * Implements a plain state machine and the transition rules its states share. `NeedTransition`
 * asks the current state, whose answer comes from `FirstTransition` and the conditions of each
 * transition, and `ChangeState` carries out the move. `Tick` joins the two steps;
 * `SceneStateMachine` calls them separately to update its own records between.
 */
#include "events/statemachines/StateMachine.h"

#include "engine/core/Errors.h"
#include "engine/data/TypeBuilder.h"
#include "events/statemachines/SceneStateMachine.h"

namespace fennick::events {

void IStateTransitionCondition::Describe(TypeBuilder<IStateTransitionCondition>& type) {
    type.Namespace(StateMachinesNamespace).Abstract();
}

void StateTransition::Describe(TypeBuilder<StateTransition>& type) {
    type.Namespace(StateMachinesNamespace)
        .Field("NextState", &StateTransition::_nextState)
        .Field("_conditions", &StateTransition::_conditions);
}

bool StateTransition::ShouldTransition() const {
    // Stops at the first unmet condition, so later ones are not asked, and a missing one throws
    // only when it is reached.
    return std::ranges::all_of(_conditions, [](const auto& condition) {
        if (!condition) {
            throw NullReferenceError("A transition has a missing condition");
        }
        return condition->IsMet();
    });
}

IState* FirstTransition(const std::vector<StateTransition>& transitions) {
    for (const StateTransition& transition : transitions) {
        if (transition.ShouldTransition()) {
            return transition.NextState().Get();
        }
    }
    return nullptr;
}

StateMachine::StateMachine(IState* startingState) {
    if (startingState) {
        ChangeState(startingState);
    }
}

void StateMachine::ChangeState(IState* state) {
    if (_currentState) {
        _currentState->Exit();
    }
    // Set between the two calls: during `Exit` the old state is still current, during `Enter` the
    // new one is. A change made from within `Enter` therefore exits the state just entered, and
    // its result stands.
    _currentState = state;
    if (_currentState) {
        _currentState->Enter();
    }
}

void StateMachine::Tick() {
    IState* next = nullptr;
    if (NeedTransition(next)) {
        ChangeState(next);
    }
}

bool StateMachine::NeedTransition(IState*& nextState) {
    // The output is overwritten in both cases, so it is null whenever the result is false.
    nextState = _currentState ? _currentState->ProcessTransitions() : nullptr;
    return nextState != nullptr;
}

void State::Describe(TypeBuilder<State>& type) {
    type.Namespace(StateMachinesNamespace)
        .Field("_transitions", &State::_transitions)
        .Field("_onEnter", &State::_onEnter)
        .Field("_onExit", &State::_onExit);
}

} // namespace fennick::events
