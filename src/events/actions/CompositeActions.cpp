/*
 * Each `Fire` here decides which of the actions it holds to pass the call to, and does so before
 * returning. Since the held actions are `ActionBase` handles filled from data, composites can be
 * nested in one another. What a composite remembers between fires, if anything, is a described
 * field, so data can set its starting state.
 */
#include "events/actions/CompositeActions.h"

#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"

namespace fennick::events {

void OnceAction::Describe(TypeBuilder<OnceAction>& type) {
    type.Base<ActionBase>()
        .Namespace(ActionsNamespace)
        .Field("_action", &OnceAction::_action)
        .Field("IsUsed", &OnceAction::_isUsed);
}

void OnceAction::Fire() {
    if (_isUsed) {
        return;
    }
    // Set before the call, so the action also counts as used when it throws.
    _isUsed = true;
    _action->Fire();
}

void ToggleAction::Describe(TypeBuilder<ToggleAction>& type) {
    type.Base<ActionBase>()
        .Namespace(ActionsNamespace)
        .Field("IsToggled", &ToggleAction::_isToggled)
        .Field("_enabledAction", &ToggleAction::_enabledAction)
        .Field("_disabledAction", &ToggleAction::_disabledAction);
}

void ToggleAction::Fire() {
    // The state flips first and the old value picks the action: from false it becomes true and
    // fires the enabled one. An action that fires this toggle again therefore gets the other one.
    const bool wasToggled = std::exchange(_isToggled, !_isToggled);
    (wasToggled ? _disabledAction : _enabledAction)->Fire();
}

void RandomChanceAction::Describe(TypeBuilder<RandomChanceAction>& type) {
    type.Base<ActionBase>()
        .Namespace(ActionsNamespace)
        .Field("PercentageChance", &RandomChanceAction::_percentageChance)
        .Field("_action", &RandomChanceAction::_action);
}

void RandomChanceAction::Fire() {
    // The draw runs from 0 to 99, so a chance of 30 passes for 0 to 29, a chance of 0 never passes
    // and 100 always does.
    if (Random::Get().Range(0, 100) < _percentageChance) {
        _action->Fire();
    }
}

void RandomSampleAction::Describe(TypeBuilder<RandomSampleAction>& type) {
    type.Base<ActionBase>().Namespace(ActionsNamespace).Field("_actions", &RandomSampleAction::_actions);
}

void RandomSampleAction::Fire() {
    const int count = static_cast<int>(_actions.size());
    // The upper bound is exclusive, so with three actions the index is 0, 1 or 2. `at` is what
    // turns an empty list into an exception.
    _actions.at(static_cast<std::size_t>(Random::Get().Range(0, count)))->Fire();
}

void SeriesAction::Describe(TypeBuilder<SeriesAction>& type) {
    type.Base<ActionBase>().Namespace(ActionsNamespace).Field("_actions", &SeriesAction::_actions);
}

void SeriesAction::Fire() {
    // A copy: an action may be what changes the list.
    for (const Handle<ActionBase>& action : std::vector(_actions)) {
        // When one throws, those before it have already fired and the rest are not reached.
        action->Fire();
    }
}

void ShiftSplitterAction::Describe(TypeBuilder<ShiftSplitterAction>& type) {
    type.Base<ActionBase>()
        .Namespace(ActionsNamespace)
        .Field("_shiftAction", &ShiftSplitterAction::_shiftAction)
        .Field("_standardAction", &ShiftSplitterAction::_standardAction);
}

void ShiftSplitterAction::Fire() {
    const Input& input = Input::Get();
    // Looked up at the moment of firing; a Shift pressed earlier and released does not count.
    const bool isShiftHeld = input.GetKey(Key::LeftShift).isHeld || input.GetKey(Key::RightShift).isHeld;
    (isShiftHeld ? _shiftAction : _standardAction)->Fire();
}

} // namespace fennick::events
