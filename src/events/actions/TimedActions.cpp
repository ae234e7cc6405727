/*
 * Puts a wait after or before another action's fire: one action blocks further fires while its
 * routine waits, the other starts a separate routine for each fire.
 */
#include "events/actions/TimedActions.h"

#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"

namespace fennick::events {

void CooldownAction::Describe(TypeBuilder<CooldownAction>& type) {
    type.Base<ActionBase>()
        .Namespace(ActionsNamespace)
        .Field("Delay", &CooldownAction::_delay)
        .Field("_action", &CooldownAction::_action)
        .Field("IsInCooldown", &CooldownAction::_isInCooldown);
}

void CooldownAction::Fire() {
    if (_isInCooldown) {
        return;
    }
    _action->Fire();
    // Set after the action has fired, so if that throws, no cooldown begins. With a delay of 2,
    // fires at 0, 1.5 and 2.5 seconds run, drop and run.
    _isInCooldown = true;
    StartRoutine(EndCooldown(_delay), RoutineLife::WhileAlive);
}

Routine CooldownAction::EndCooldown(float seconds) {
    co_await Seconds(seconds);
    _isInCooldown = false;
}

void DelayedAction::Describe(TypeBuilder<DelayedAction>& type) {
    type.Base<ActionBase>()
        .Namespace(ActionsNamespace)
        .Field("_delay", &DelayedAction::_delay)
        .Field("_action", &DelayedAction::_action)
        .AfterRead([](DelayedAction& action) { Expect(action._delay >= 0, "a _delay of 0 or more"); });
}

void DelayedAction::Fire() {
    StartRoutine(FireLater(_delay), RoutineLife::WhileAlive);
}

Routine DelayedAction::FireLater(float delay) {
    co_await Seconds(delay);
    // The action is read when the wait ends, not when it began.
    _action->Fire();
}

} // namespace fennick::events
