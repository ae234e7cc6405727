#pragma once

#include "engine/scene/Component.h"
#include "events/statemachines/StateMachine.h"

// A state machine whose states are the child objects of its own object.

namespace fennick::events {

/// Where the scene machine's types stand in data's full names.
inline constexpr const char* SceneStateMachinesNamespace = "Veskar.Toolkit.StateMachines.Runtime";

class StateBehaviorBase : public Component, public IState {
public:
    static void Describe(TypeBuilder<StateBehaviorBase>& type);
};

/// One state of a `SceneStateMachine`, on one of its child objects, which is active while the state is current.
class StateBehavior final : public StateBehaviorBase {
public:
    static void Describe(TypeBuilder<StateBehavior>& type);

    IState* ProcessTransitions() override { return FirstTransition(_transitions); }

    /// Activates the object, then runs `_onEnter`.
    void Enter() override;

    /// Deactivates the object, then runs `_onExit`.
    void Exit() override;

    std::vector<StateTransition>& Transitions() { return _transitions; }
    WiredEvent<>& OnEnter() { return _onEnter; }
    WiredEvent<>& OnExit() { return _onExit; }

private:
    std::vector<StateTransition> _transitions;
    WiredEvent<> _onEnter;
    WiredEvent<> _onExit;
};

/// Keeps exactly the current state's object active, follows its transitions each frame, and changes state on
/// request. Refused changes only log, and only when `_verbose` is on.
class SceneStateMachine final : public Component {
public:
    static void Describe(TypeBuilder<SceneStateMachine>& type);

    /// Enters the starting state, if there is one.
    void StartMachine();

    void ChangeState(StateBehavior& state);

    /// The state entered, or none. An index past the last child throws `std::out_of_range`, and a child without a
    /// `StateBehavior` a `NullReferenceError`.
    Handle<StateBehavior> ChangeState(int childIndex);

    /// A name with "/" is a path below the machine's object.
    Handle<StateBehavior> ChangeState(std::string_view state);

    Handle<StateBehavior> Next(bool exitIfLast);
    Handle<StateBehavior> Previous(bool exitIfFirst);

    /// Exits the current state, after which the machine has none and follows no transitions.
    void Exit();

    const Handle<StateBehavior>& CurrentState() const { return _currentState; }

    /// Whether the current state is the first, or the last, child.
    bool AtFirst() const;
    bool AtLast() const;

private:
    void OnUpdate() override;

    std::shared_ptr<StateMachine> Machine();
    void Enter(StateBehavior& state);
    Handle<StateBehavior> ChangeByReference(StateBehavior& state);
    Handle<StateBehavior> ChangeToChild(int childIndex);
    /// Takes the inner machine's current state as its own record of it.
    void FollowMachine();

    template <class... Args>
    void Write(fmt::format_string<Args...> format, Args&&... args) const;

    Handle<StateBehavior> _startingState;
    Handle<StateBehavior> _currentState;
    bool _allowReentry = false;
    bool _verbose = false;

    std::shared_ptr<StateMachine> _stateMachine;
    /// What the inner machine has as current, which may be destroyed under it.
    Handle<StateBehavior> _machineState;
};

/// Starts its `SceneStateMachine` with every state object inactive.
class StateMachineInitialization final : public Component {
public:
    static void Describe(TypeBuilder<StateMachineInitialization>& type);

    /// Deactivates every child object.
    void Initialize();

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    Handle<SceneStateMachine> _stateMachine;
};

} // namespace fennick::events
