#pragma once

#include "engine/data/WiredEvent.h"
#include "engine/scene/Component.h"
#include "meta/upgrades/IUpgradeHolder.h"

namespace fennick::meta {

/// A ladder of steps set in the scene. Each creation starts it from the first step again.
class SceneUpgrades final : public Component, public IUpgradeHolder {
public:
    static void Describe(TypeBuilder<SceneUpgrades>& type);

    std::vector<UpgradeReward*> GetUpgrades() override;

    bool IsLoopedUpgrades() const override { return _isLoopedUpgrades; }
    void SetIsLoopedUpgrades(bool isLooped) override { _isLoopedUpgrades = isLooped; }

    int CurrentUpgradeIndex() const override { return _currentUpgradeIndex; }

    /// Raises `Upgraded` even when the index stays as it was.
    void SetCurrentUpgradeIndex(int index) override;

    UpgradeReward* CurrentUpgrade() override;

    void AddUpgraded(UpgradedListener listener) override { _upgraded.Add(std::move(listener)); }
    void RemoveUpgraded(const UpgradedListener& listener) override { _upgraded.Remove(listener); }

private:
    std::vector<std::unique_ptr<UpgradeReward>> _upgrades;
    bool _isLoopedUpgrades = false;
    WiredEvent<UpgradeReward*> _upgraded;
    int _currentUpgradeIndex = 0;
};

} // namespace fennick::meta
