#pragma once

#include "events/actions/ActionBase.h"

// Actions that wait in game time, which stops with the time scale. Their waits are routines of the component, so
// they end with it.

namespace fennick::events {

/// Fires its action, then drops every fire for `Delay` seconds.
class CooldownAction final : public ActionBase {
public:
    static void Describe(TypeBuilder<CooldownAction>& type);

    float Delay() const { return _delay; }
    bool IsInCooldown() const { return _isInCooldown; }
    void Fire() override;

private:
    void OnEnable() override;
    void WaitOutCooldown();
    Routine EndCooldown(double seconds);

    float _delay = 0;
    Handle<ActionBase> _action;
    bool _isInCooldown = false;

    /// When the cooldown that a fire began ends, in game time. An object that is switched off meanwhile takes the
    /// wait up again when it comes back; a cooldown set in data has none, and never ends.
    std::optional<double> _cooldownEnd;
    RoutineHandle _cooldown;
};

/// Fires its action `_delay` seconds after each fire. Fires overlap, and those pending when the object is
/// deactivated or destroyed never happen.
class DelayedAction final : public ActionBase {
public:
    static void Describe(TypeBuilder<DelayedAction>& type);

    void Fire() override;

private:
    Routine FireLater(float delay);

    float _delay = 1;
    Handle<ActionBase> _action;
};

} // namespace fennick::events
