#pragma once

#include "events/actions/ActionBase.h"

// Actions that wait in game time, which stops with the time scale. Their waits are routines of the component that
// run on while its object is inactive, and end when it is destroyed.

namespace fennick::events {

/// Fires its action, then drops every fire for `Delay` seconds.
class CooldownAction final : public ActionBase {
public:
    static void Describe(TypeBuilder<CooldownAction>& type);

    float Delay() const { return _delay; }
    bool IsInCooldown() const { return _isInCooldown; }
    void Fire() override;

private:
    Routine EndCooldown(float seconds);

    float _delay = 0;
    Handle<ActionBase> _action;
    /// A cooldown set in data has no wait, and never ends.
    bool _isInCooldown = false;
};

/// Fires its action `_delay` seconds after each fire, also while its object is inactive. Fires overlap, and those
/// pending when the component is destroyed never happen.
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
