#include "events/actions/TimedActions.h"

#include "engine/core/Time.h"
#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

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
    _isInCooldown = true;
    _cooldownEnd = Time::Get().Now() + _delay;
    WaitOutCooldown();
}

void CooldownAction::OnEnable() {
    if (_cooldownEnd && !_cooldown.IsRunning()) {
        WaitOutCooldown();
    }
}

void CooldownAction::WaitOutCooldown() {
    if (Owner().IsActiveInHierarchy()) {
        _cooldown = StartRoutine(EndCooldown(std::max(0.0, *_cooldownEnd - Time::Get().Now())));
    }
}

Routine CooldownAction::EndCooldown(double seconds) {
    co_await Seconds(seconds);
    _isInCooldown = false;
    _cooldownEnd.reset();
}

void DelayedAction::Describe(TypeBuilder<DelayedAction>& type) {
    type.Base<ActionBase>()
        .Namespace(ActionsNamespace)
        .Field("_delay", &DelayedAction::_delay)
        .Field("_action", &DelayedAction::_action)
        .AfterRead([](DelayedAction& action) { Expect(action._delay >= 0, "a _delay of 0 or more"); });
}

void DelayedAction::Fire() {
    StartRoutine(FireLater(_delay));
}

Routine DelayedAction::FireLater(float delay) {
    co_await Seconds(delay);
    _action->Fire();
}

} // namespace fennick::events
