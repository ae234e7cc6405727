#pragma once

#include "events/actions/ActionBase.h"

// Actions that fire other actions: once, in turn, by chance, all together, or by the keys held.

namespace fennick::events {

/// Fires its action the first time only, also when that action fires it again.
class OnceAction final : public ActionBase {
public:
    static void Describe(TypeBuilder<OnceAction>& type);

    bool IsUsed() const { return _isUsed; }
    void Fire() override;

private:
    Handle<ActionBase> _action;
    bool _isUsed = false;
};

/// Fires its two actions by turns, starting with the enabled one while it is not toggled.
class ToggleAction final : public ActionBase {
public:
    static void Describe(TypeBuilder<ToggleAction>& type);

    bool IsToggled() const { return _isToggled; }
    void Fire() override;

private:
    bool _isToggled = false;
    Handle<ActionBase> _enabledAction;
    Handle<ActionBase> _disabledAction;
};

/// Fires its action in `PercentageChance` fires out of a hundred.
class RandomChanceAction final : public ActionBase {
public:
    static void Describe(TypeBuilder<RandomChanceAction>& type);

    int PercentageChance() const { return _percentageChance; }
    void Fire() override;

private:
    int _percentageChance = 0;
    Handle<ActionBase> _action;
};

/// Fires one of its actions, each as likely as the others. Without any, a fire throws `std::out_of_range`.
class RandomSampleAction final : public ActionBase {
public:
    static void Describe(TypeBuilder<RandomSampleAction>& type);

    void Fire() override;

private:
    std::vector<Handle<ActionBase>> _actions;
};

/// Fires all its actions in order. A missing one stops the series with a `NullReferenceError`.
class SeriesAction final : public ActionBase {
public:
    static void Describe(TypeBuilder<SeriesAction>& type);

    void Fire() override;

private:
    std::vector<Handle<ActionBase>> _actions;
};

/// Fires one action while either Shift key is held, and the other when neither is.
class ShiftSplitterAction final : public ActionBase {
public:
    static void Describe(TypeBuilder<ShiftSplitterAction>& type);

    void Fire() override;

private:
    Handle<ActionBase> _shiftAction;
    Handle<ActionBase> _standardAction;
};

} // namespace fennick::events
