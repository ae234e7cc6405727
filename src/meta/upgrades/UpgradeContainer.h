#pragma once

#include "engine/core/Errors.h"
#include "engine/core/Signal.h"
#include "meta/upgrades/IUpgradeHolder.h"

#include <fmt/core.h>

namespace fennick::meta {

/// A typed view of another upgrade ladder: its index, wrapping, saving and events are the holder's.
template <class T>
class UpgradeContainer final : public IUpgradeHolder {
public:
    /// Throws where a step of the holder is not a `T`.
    explicit UpgradeContainer(IUpgradeHolder& holder)
        : _holder(&holder),
          _holderObject(dynamic_cast<Object*>(&holder)),
          _isHolderObject(dynamic_cast<Object*>(&holder) != nullptr) {
        for (UpgradeReward* step : holder.GetUpgrades()) {
            _upgrades.push_back(Cast(step));
        }
        holder.AddUpgraded(_listener);
    }

    UpgradeContainer(const UpgradeContainer&) = delete;
    UpgradeContainer& operator=(const UpgradeContainer&) = delete;

    ~UpgradeContainer() override {
        if (IUpgradeHolder* holder = Reachable()) {
            holder->RemoveUpgraded(_listener);
        }
    }

    const std::vector<T*>& TypedUpgrades() const { return _upgrades; }

    /// The holder's, where it is a `T`; otherwise null.
    T* CurrentTypedUpgrade() { return dynamic_cast<T*>(Holder().CurrentUpgrade()); }

    std::vector<UpgradeReward*> GetUpgrades() override { return Holder().GetUpgrades(); }

    /// The container's own: it does not change the holder's.
    bool IsLoopedUpgrades() const override { return _isLoopedUpgrades; }
    void SetIsLoopedUpgrades(bool isLooped) override { _isLoopedUpgrades = isLooped; }

    int CurrentUpgradeIndex() const override { return Holder().CurrentUpgradeIndex(); }
    void SetCurrentUpgradeIndex(int index) override { Holder().SetCurrentUpgradeIndex(index); }

    UpgradeReward* CurrentUpgrade() override { return Holder().CurrentUpgrade(); }

    // Listeners added through the interface go to the holder.
    void AddUpgraded(UpgradedListener listener) override { Holder().AddUpgraded(std::move(listener)); }
    void RemoveUpgraded(const UpgradedListener& listener) override { Holder().RemoveUpgraded(listener); }

    /// The holder's steps as `T`s.
    Signal<T*> Upgraded;

protected:
    IUpgradeHolder& ContainerHolder() override { return Holder(); }

private:
    static T* Cast(UpgradeReward* step) {
        T* typed = dynamic_cast<T*>(step);
        if (step && !typed) {
            throw InvalidOperationError(
                fmt::format("An upgrade of a ladder of {} is a {}", ShortName(typeid(T)), ShortName(typeid(*step))));
        }
        return typed;
    }

    void InvokeUpgraded(UpgradeReward* step) {
        if (Upgraded.HasListeners()) {
            Upgraded.Invoke(Cast(step));
        }
    }

    /// Null once a holder that is an object is gone.
    IUpgradeHolder* Reachable() const { return !_isHolderObject || _holderObject ? _holder : nullptr; }

    IUpgradeHolder& Holder() const {
        IUpgradeHolder* holder = Reachable();
        if (!holder) {
            throw NullReferenceError("The holder of an upgrade container is gone");
        }
        return *holder;
    }

    IUpgradeHolder* _holder;
    Handle<Object> _holderObject;
    bool _isHolderObject;
    bool _isLoopedUpgrades = false;
    std::vector<T*> _upgrades;
    UpgradedListener _listener{[this](UpgradeReward* step) { InvokeUpgraded(step); }};
};

} // namespace fennick::meta
