#pragma once

#include "engine/core/Errors.h"
#include "engine/core/Signal.h"
#include "meta/upgrades/IUpgradeHolder.h"

namespace fennick::meta {

/// A ladder of steps held in memory, for code. It saves nothing, and has no containers.
template <class T>
class Upgrades final : public IUpgradeHolder {
public:
    /// Takes the index as it is.
    Upgrades(std::vector<T*> upgrades, int currentUpgrade, bool isLoopedUpgrades)
        : _array(std::move(upgrades)), _currentUpgradeIndex(currentUpgrade), _isLoopedUpgrades(isLoopedUpgrades) {}

    const std::vector<T*>& Array() const { return _array; }

    std::vector<UpgradeReward*> GetUpgrades() override { return {_array.begin(), _array.end()}; }

    bool IsLoopedUpgrades() const override { return _isLoopedUpgrades; }
    void SetIsLoopedUpgrades(bool isLooped) override { _isLoopedUpgrades = isLooped; }

    int CurrentUpgradeIndex() const override { return _currentUpgradeIndex; }

    /// Raises `Upgraded` even when the index stays as it was.
    void SetCurrentUpgradeIndex(int index) override {
        ExpectUpgrades(_array.size(), "A ladder");
        _currentUpgradeIndex = PlaceUpgradeIndex(index, static_cast<int>(_array.size()), _isLoopedUpgrades);
        if (Upgraded.HasListeners() || _untypedUpgraded.HasListeners()) {
            T* step = _array.at(static_cast<std::size_t>(_currentUpgradeIndex));
            Upgraded.Invoke(step);
            _untypedUpgraded.Invoke(step);
        }
    }

    /// Throws where the index given at construction lies off the ladder.
    T* CurrentUpgrade() override { return _array.at(static_cast<std::size_t>(_currentUpgradeIndex)); }

    void AddUpgraded(UpgradedListener listener) override { _untypedUpgraded.Add(std::move(listener)); }
    void RemoveUpgraded(const UpgradedListener& listener) override { _untypedUpgraded.Remove(listener); }

    Signal<T*> Upgraded;

protected:
    IUpgradeHolder& ContainerHolder() override {
        throw InvalidOperationError("A ladder in memory has no containers: this is not implemented");
    }

private:
    std::vector<T*> _array;
    int _currentUpgradeIndex;
    bool _isLoopedUpgrades;
    Signal<UpgradeReward*> _untypedUpgraded;
};

} // namespace fennick::meta
