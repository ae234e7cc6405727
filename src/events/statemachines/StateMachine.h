#pragma once

#include "engine/core/Handle.h"
#include "engine/data/WiredEvent.h"

#include <memory>
#include <vector>

// A minimal machine over states that know their own transitions.

namespace fennick::events {

/// Where the plain machine's types stand in data's full names.
inline constexpr const char* StateMachinesNamespace = "Veskar.Toolkit.StateMachines.Runtime.Core";

class StateBehavior;

class IState {
public:
    virtual ~IState() = default;

    /// The state to go to now, or null.
    virtual IState* ProcessTransitions() = 0;
    virtual void Enter() = 0;
    virtual void Exit() = 0;
};

class IStateMachine {
public:
    virtual ~IStateMachine() = default;

    virtual void ChangeState(IState* state) = 0;
    virtual void Tick() = 0;
    virtual bool NeedTransition(IState*& nextState) = 0;
};

/// Something a transition waits for. Data picks the class by "type".
class IStateTransitionCondition {
public:
    static void Describe(TypeBuilder<IStateTransitionCondition>& type);

    virtual ~IStateTransitionCondition() = default;

    virtual bool IsMet() const = 0;
};

/// A way out of a state, taken when all its conditions are met; none are met at once.
struct StateTransition {
    static void Describe(TypeBuilder<StateTransition>& type);

    const Handle<StateBehavior>& NextState() const { return _nextState; }

    bool ShouldTransition() const;

    Handle<StateBehavior> _nextState;
    std::vector<std::unique_ptr<IStateTransitionCondition>> _conditions;
};

/// The state that the first transition which should be taken leads to. Its target may be none, which holds the
/// state where it is however the later transitions stand.
IState* FirstTransition(const std::vector<StateTransition>& transitions);

/// Goes from state to state. It does not own them: each must outlive its time as the current one.
class StateMachine final : public IStateMachine {
public:
    /// Enters `startingState`, unless it is null.
    explicit StateMachine(IState* startingState);

    IState* CurrentState() const { return _currentState; }

    /// Exits the current state and enters `state`, even when they are the same. Null leaves no state current.
    void ChangeState(IState* state) override;
    void Tick() override;
    bool NeedTransition(IState*& nextState) override;

private:
    IState* _currentState = nullptr;
};

class StateBase : public IState {};

/// A state held as data, whose entry and exit run its events.
class State final : public StateBase {
public:
    static void Describe(TypeBuilder<State>& type);

    IState* ProcessTransitions() override { return FirstTransition(_transitions); }
    void Enter() override { _onEnter.Invoke(); }
    void Exit() override { _onExit.Invoke(); }

    std::vector<StateTransition>& Transitions() { return _transitions; }
    WiredEvent<>& OnEnter() { return _onEnter; }
    WiredEvent<>& OnExit() { return _onExit; }

private:
    std::vector<StateTransition> _transitions;
    WiredEvent<> _onEnter;
    WiredEvent<> _onExit;
};

} // namespace fennick::events
