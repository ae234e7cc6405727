#pragma once

#include "engine/data/TypeBuilder.h"

#include <vector>

namespace fennick::meta {

/// A test that an unlockable must pass to be unlocked.
class IUnlockCondition {
public:
    static void Describe(TypeBuilder<IUnlockCondition>& type) { type.Namespace("Core.Meta.Unlocks"); }

    virtual ~IUnlockCondition() = default;

    virtual bool IsMatch() const = 0;
};

/// Something locked behind conditions, with a reward to be earned once it is unlocked.
class IUnlockable {
public:
    virtual ~IUnlockable() = default;

    virtual std::vector<const IUnlockCondition*> UnlockConditions() const = 0;

    /// What the saved state starts as.
    virtual bool IsUnlockFromStart() const = 0;
    virtual void SetIsUnlockFromStart(bool isUnlocked) = 0;

    /// Unlocks when every condition matches.
    virtual bool TryUnlock() = 0;
    virtual void ForceUnlock() = 0;
    virtual bool IsUnlocked() const = 0;

    virtual bool IsEarnedFromStart() const = 0;
    virtual void SetIsEarnedFromStart(bool isEarned) = 0;

    /// Gives the reward, even a second time.
    virtual void ForceEarnReward() = 0;

    /// Gives the reward once, and only when unlocked.
    virtual bool TryEarnReward() = 0;
    virtual bool IsEarnedReward() const = 0;
};

} // namespace fennick::meta
