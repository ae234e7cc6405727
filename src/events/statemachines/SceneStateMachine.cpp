/*
 * Runs a state machine whose states are child objects, with an inner `StateMachine` doing the
 * exits and entries. Requests by name, index, step or reference meet in `ChangeByReference`, which
 * may refuse them, and then in `Enter`; transitions polled in `OnUpdate` go straight to `Enter`.
 * `_currentState` is what callers see, while `_machineState` shadows the inner machine's raw
 * pointer to notice a destroyed state. `StateMachineInitialization` switches the children off at
 * creation and starts the machine on the first frame, in that order.
 */
#include "events/statemachines/SceneStateMachine.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace fennick::events {

void StateBehaviorBase::Describe(TypeBuilder<StateBehaviorBase>& type) {
    type.Namespace(SceneStateMachinesNamespace).Abstract();
}

void StateBehavior::Describe(TypeBuilder<StateBehavior>& type) {
    type.Base<StateBehaviorBase>()
        .Namespace(SceneStateMachinesNamespace)
        .Field("_transitions", &StateBehavior::_transitions)
        .Field("_onEnter", &StateBehavior::_onEnter)
        .Field("_onExit", &StateBehavior::_onExit)
        .Operation("Enter", &StateBehavior::Enter)
        .Operation("Exit", &StateBehavior::Exit);
}

void StateBehavior::Enter() {
    // Active before the event, so handlers find the object already switched on. A change from A to
    // B runs: A off, A's `_onExit`, B on, B's `_onEnter`.
    Owner().SetActive(true);
    _onEnter.Invoke();
}

void StateBehavior::Exit() {
    Owner().SetActive(false);
    _onExit.Invoke();
}

void SceneStateMachine::Describe(TypeBuilder<SceneStateMachine>& type) {
    // The lambdas below drop the handles that the methods return, so a call from data gets no sign
    // of a refused change.
    type.Namespace(SceneStateMachinesNamespace)
        .Requires<StateMachineInitialization>()
        .Field("_startingState", &SceneStateMachine::_startingState)
        .Field("_allowReentry", &SceneStateMachine::_allowReentry)
        .Field("_verbose", &SceneStateMachine::_verbose)
        .Operation("StartMachine", &SceneStateMachine::StartMachine)
        .Operation("Exit", &SceneStateMachine::Exit)
        .Operation<bool>("Next", [](SceneStateMachine& machine, bool exitIfLast) { machine.Next(exitIfLast); })
        .Operation<bool>("Previous",
                         [](SceneStateMachine& machine, bool exitIfFirst) { machine.Previous(exitIfFirst); })
        // Data's calls find one overload by name, so the index form is left to code.
        .Operation<std::string>(
            "ChangeState", [](SceneStateMachine& machine, const std::string& state) { machine.ChangeState(state); });
}

template <class... Args>
void SceneStateMachine::Write(fmt::format_string<Args...> format, Args&&... args) const {
    // Only the formatting is skipped when quiet; callers still evaluate the arguments, so these
    // must be valid either way.
    if (_verbose) {
        Log::Info(format, std::forward<Args>(args)...);
    }
}

bool SceneStateMachine::AtFirst() const {
    return _currentState && _currentState->Owner().SiblingIndex() == 0;
}

bool SceneStateMachine::AtLast() const {
    // With three children the last has index 2, and 2 + 1 == 3. Children without a `StateBehavior`
    // count too. No current state gives false.
    return _currentState && _currentState->Owner().SiblingIndex() + 1 == Owner().ChildCount();
}

// The inner machine holds a plain pointer that does not notice destruction, while the handle
// empties. A non-null pointer beside an empty `_machineState` therefore means that the state is
// gone, and calling into it would use a dead object.
std::shared_ptr<StateMachine> SceneStateMachine::Machine() {
    // Made empty: the first change enters the starting state, once.
    if (!_stateMachine) {
        _stateMachine = std::make_shared<StateMachine>(nullptr);
    }
    // A state destroyed while current is not asked for transitions, nor exited again. A caller of the old machine
    // keeps it until its call returns.
    if (_stateMachine->CurrentState() && !_machineState) {
        _stateMachine = std::make_shared<StateMachine>(nullptr);
    }
    return _stateMachine;
}

void SceneStateMachine::StartMachine() {
    if (StateBehavior* starting = _startingState.Get()) {
        // The usual refusals apply: a starting state that is already current is not entered again
        // unless `_allowReentry` is set, and one that is not a direct child is ignored.
        ChangeByReference(*starting);
    }
}

void SceneStateMachine::ChangeState(StateBehavior& state) {
    ChangeByReference(state);
}

Handle<StateBehavior> SceneStateMachine::ChangeState(int childIndex) {
    // This only adds a log line. With three children, index 3 logs here and then still reaches
    // `ChangeToChild`, where the lookup throws.
    if (childIndex > Owner().ChildCount() - 1) {
        Write("Index is greater than the amount of states in the StateMachine {} please verify the index you are "
              "trying to change to.",
              Owner().Name());
    }
    return ChangeToChild(childIndex);
}

Handle<StateBehavior> SceneStateMachine::ChangeState(std::string_view state) {
    Handle<SceneObject> found = Owner();
    // Walks one path segment per round. For "A/B" the slash is at 1, so "A" is looked up and two
    // characters are dropped; "B" has no slash, so it is looked up whole and ends the walk. A
    // failed lookup ends it as well.
    for (std::string_view rest = state; found;) {
        const std::size_t slash = rest.find('/');
        found = found->FindChild(rest.substr(0, slash));
        if (slash == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(slash + 1);
    }
    if (!found) {
        Write("{} does not contain a state by the name of {} please verify the name of the state you are trying to "
              "reach.",
              Owner().Name(), state);
        return nullptr;
    }
    const Handle<StateBehavior> behavior = found->Find<StateBehavior>();
    if (!behavior) {
        throw NullReferenceError(fmt::format("State {} has no StateBehavior", found->Name()));
    }
    // The object found must still be a direct child of the machine to be accepted here.
    return ChangeByReference(*behavior);
}

Handle<StateBehavior> SceneStateMachine::Next(bool exitIfLast) {
    // Also the case after the current state was destroyed: its position is lost, so stepping
    // starts over at the first child.
    if (!_currentState) {
        return ChangeToChild(0);
    }
    const int index = _currentState->Owner().SiblingIndex();
    if (index + 1 < Owner().ChildCount()) {
        return ChangeToChild(index + 1);
    }
    if (!exitIfLast) {
        return _currentState;
    }
    Exit();
    return nullptr;
}

Handle<StateBehavior> SceneStateMachine::Previous(bool exitIfFirst) {
    // Without a current state, stepping back starts at the first child too, not at the last.
    if (!_currentState) {
        return ChangeToChild(0);
    }
    const int index = _currentState->Owner().SiblingIndex();
    if (index != 0) {
        return ChangeToChild(index - 1);
    }
    if (!exitIfFirst) {
        return _currentState;
    }
    Exit();
    return nullptr;
}

void SceneStateMachine::Exit() {
    StateBehavior* state = _currentState.Get();
    if (!state) {
        return;
    }
    Write("(-) {} EXITED state: {}", Owner().Name(), state->Owner().Name());
    // Cleared before any exit handler runs, so a handler sees no current state, and one that calls
    // `Exit` again returns at the top.
    _currentState = nullptr;
    if (_stateMachine && _machineState.Get() == state) {
        // The inner machine exits it, and is then left with none.
        const std::shared_ptr<StateMachine> machine = _stateMachine;
        machine->ChangeState(nullptr);
        // Reads the member rather than the local copy, so if a handler led to a new inner machine,
        // that one is followed.
        FollowMachine();
    } else {
        state->Exit();
    }
}

void SceneStateMachine::FollowMachine() {
    // An exit or entry may have changed this machine again meanwhile.
    _machineState = dynamic_cast<StateBehavior*>(_stateMachine->CurrentState());
}

Handle<StateBehavior> SceneStateMachine::ChangeToChild(int childIndex) {
    SceneObject& child = Owner().Child(childIndex);
    const Handle<StateBehavior> behavior = child.Find<StateBehavior>();
    if (!behavior) {
        throw NullReferenceError(fmt::format("State {} has no StateBehavior", child.Name()));
    }
    return ChangeByReference(*behavior);
}

Handle<StateBehavior> SceneStateMachine::ChangeByReference(StateBehavior& state) {
    // Guards requests only. With `_allowReentry` the same state goes on to the inner machine,
    // which exits and enters it again.
    if (_currentState && !_allowReentry && _currentState.Get() == &state) {
        Write("State change ignored. State machine {} already in {} state.", Owner().Name(), state.Owner().Name());
        return nullptr;
    }
    // `Next`, `Previous`, `AtFirst` and `AtLast` use the state's sibling index as an index into
    // this object's children, which holds only for direct children.
    if (state.Owner().Parent().Get() != &Owner()) {
        Write("State {} is not a child of {} StateMachine state change canceled.", state.Owner().Name(),
              Owner().Name());
        return nullptr;
    }
    Enter(state);
    // Entry handlers may have changed state again, so this can be another state than the one asked
    // for, or none.
    return _currentState;
}

void SceneStateMachine::Enter(StateBehavior& state) {
    // Must come before `_machineState` is set. `Machine` spots a destroyed state by that handle
    // being empty; filled with the new state first, it would hide the loss, and the inner machine
    // would call `Exit` on the dead one.
    const std::shared_ptr<StateMachine> machine = Machine();
    // Both records are set before the change, so handlers that run inside it already see the new
    // state as current.
    _currentState = state;
    _machineState = state;
    machine->ChangeState(&state);
    FollowMachine();
    // Logged last, so a change made by an entry handler logs its own line before this one.
    Write("(+) {} ENTERED state {}", Owner().Name(), state.Owner().Name());
}

void SceneStateMachine::OnUpdate() {
    IState* next = nullptr;
    // At most one transition is followed per update; the state it leads to is first asked in the
    // next one.
    if (Machine()->NeedTransition(next)) {
        // Transitions lead to the states of this machine only.
        Enter(dynamic_cast<StateBehavior&>(*next));
    }
}

void StateMachineInitialization::Describe(TypeBuilder<StateMachineInitialization>& type) {
    type.Namespace(SceneStateMachinesNamespace).Operation("Initialize", &StateMachineInitialization::Initialize);
}

void StateMachineInitialization::Initialize() {
    // Switches objects off directly, so no `_onExit` runs and the machine's records stay as they
    // are. Called later, it also hides the current state's object while that state remains
    // current.
    for (const Handle<SceneObject>& child : Owner().Children()) {
        child->SetActive(false);
    }
}

void StateMachineInitialization::OnCreate() {
    _stateMachine = Owner().Find<SceneStateMachine>();
    // Done at creation, ahead of the start on the first frame; the other way round it would switch
    // the starting state's object off again.
    Initialize();
}

void StateMachineInitialization::OnFirstFrame() {
    if (_stateMachine) {
        _stateMachine->StartMachine();
    }
}

} // namespace fennick::events
