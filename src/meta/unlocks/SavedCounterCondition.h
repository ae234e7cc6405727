#pragma once

#include "engine/data/TypeBuilder.h"

namespace fennick::meta {

// A condition of its own kind, apart from those that unlockables hold: no unlockable can hold one of these.
namespace conditions {

/// A condition that is worked towards step by step, and can be started over.
class IUnlockCondition {
public:
    static void Describe(TypeBuilder<IUnlockCondition>& type) { type.Namespace("Core.Meta.Unlocks.Conditions"); }

    virtual ~IUnlockCondition() = default;

    virtual bool IsMet() const = 0;
    virtual void Process() = 0;
    virtual void Clear() = 0;
};

} // namespace conditions

/// A saved count of steps. Mind that it is met one step early: with the default of 5, from a count of 4.
class SavedCounterCondition : public conditions::IUnlockCondition {
public:
    static void Describe(TypeBuilder<SavedCounterCondition>& type);

    bool IsMet() const override { return Counter() > _requiredCount - 2; }

    /// One step more.
    void Process() override { SetCounter(Counter() + 1); }
    void Clear() override { SetCounter(0); }

    /// Saved as a decimal text. A text that is no number throws a `DataError`.
    double Counter() const;
    void SetCounter(double counter);

    int RequiredCount() const { return _requiredCount; }

private:
    std::string _prefsKey;
    int _requiredCount = 5;
};

} // namespace fennick::meta
