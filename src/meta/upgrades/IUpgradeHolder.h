#pragma once

#include "engine/core/Delegate.h"
#include "meta/upgrades/UpgradeReward.h"

#include <memory>
#include <vector>

namespace fennick::meta {

template <class T>
class UpgradeContainer;

/// A ladder of upgrade levels that is raised step by step.
class IUpgradeHolder {
public:
    using UpgradedListener = Delegate<void(UpgradeReward* upgrade)>;

    virtual ~IUpgradeHolder() = default;

    virtual std::vector<UpgradeReward*> GetUpgrades() = 0;

    virtual bool IsLoopedUpgrades() const = 0;
    virtual void SetIsLoopedUpgrades(bool isLooped) = 0;

    virtual int CurrentUpgradeIndex() const = 0;
    virtual void SetCurrentUpgradeIndex(int index) = 0;

    virtual UpgradeReward* CurrentUpgrade() = 0;

    /// Told the step reached, which may be empty, after each assignment of the index.
    virtual void AddUpgraded(UpgradedListener listener) = 0;
    virtual void RemoveUpgraded(const UpgradedListener& listener) = 0;

    /// A view of this ladder whose steps are `T`s. Throws where a step is of another type.
    template <class T>
    std::unique_ptr<UpgradeContainer<T>> GetContainer() {
        return std::make_unique<UpgradeContainer<T>>(ContainerHolder());
    }

protected:
    /// The holder that a container of this one views.
    virtual IUpgradeHolder& ContainerHolder() { return *this; }
};

/// Where an assignment of `value` puts the index of a ladder of `length` steps, which must not be empty. A looped
/// ladder runs from 0 to `length` − 2 and starts over, so its top step is bought but never stood on; one of a
/// single step stays at 0. Any other is clamped.
int PlaceUpgradeIndex(int value, int length, bool isLooped);

/// Throws when the ladder has no steps.
void ExpectUpgrades(std::size_t length, std::string_view holder);

} // namespace fennick::meta
