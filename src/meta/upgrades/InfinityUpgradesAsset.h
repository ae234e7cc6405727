#pragma once

#include "engine/core/Signal.h"
#include "meta/economic/prices/Prices.h"
#include "meta/upgrades/IUpgradeHolder.h"

#include <optional>

namespace fennick::meta {

/// The step of an endless upgrade, worked out anew for whichever level is asked for.
class InfinityUpgrade : public UpgradeReward {
public:
    static void Describe(TypeBuilder<InfinityUpgrade>& type) {
        type.Base<UpgradeReward>().Namespace("Corvane.Meta.Runtime.Upgrades").Abstract();
    }

    int LevelIndex() const { return _levelIndex; }

    void InitByLevel(int level) {
        _levelIndex = level;
        OnInitByLevel(level);
    }

protected:
    virtual void OnInitByLevel(int level) = 0;

private:
    int _levelIndex = 0;
};

/// A value that grows by the same amount with each level.
class ValueInfinityUpgrade final : public InfinityUpgrade {
public:
    static void Describe(TypeBuilder<ValueInfinityUpgrade>& type);

    int Value() const { return _value; }
    int UpgradeAmount() const { return _upgradeAmount; }

private:
    void OnInitByLevel(int level) override;

    int _value = 0;
    int _upgradeAmount = 0;
};

/// What a level of an endless upgrade costs.
class IInfinityUpgradePriceAmount {
public:
    static void Describe(TypeBuilder<IInfinityUpgradePriceAmount>& type) {
        type.Namespace("Corvane.Meta.Runtime.Upgrades");
    }

    virtual ~IInfinityUpgradePriceAmount() = default;

    virtual int GetPrice(int level) const = 0;
};

/// The same amount more for each level.
class LinearUpgradeCost final : public IInfinityUpgradePriceAmount {
public:
    static void Describe(TypeBuilder<LinearUpgradeCost>& type);

    int GetPrice(int level) const override;

private:
    int _countByLevel = 50;
};

/// An upgrade without a top level, whose price grows with the level. Its one step object is set up anew for each
/// level asked for, so a value read from an earlier answer changes with the next request.
class InfinityUpgradesAsset final : public DataAsset, public IUpgradeHolder, public IPrice {
public:
    static void Describe(TypeBuilder<InfinityUpgradesAsset>& type);

    /// The endless ladder has no list of steps.
    std::vector<UpgradeReward*> GetUpgrades() override { return {}; }

    /// Kept for the contract; it changes nothing here.
    bool IsLoopedUpgrades() const override { return _isLoopedUpgrades; }
    void SetIsLoopedUpgrades(bool isLooped) override { _isLoopedUpgrades = isLooped; }

    /// The saved level.
    int CurrentUpgradeIndex() const override;

    /// Saves the level as it is, and raises nothing.
    void SetCurrentUpgradeIndex(int index) override;

    // Each throws when the asset has no step object.
    InfinityUpgrade* CurrentUpgrade() override { return &GetUpgradeByIndex(CurrentUpgradeIndex()); }
    InfinityUpgrade& NextUpgrade() { return GetUpgradeByIndex(CurrentUpgradeIndex() + 1); }

    void AddUpgraded(UpgradedListener listener) override { Upgraded.Add(std::move(listener)); }
    void RemoveUpgraded(const UpgradedListener& listener) override { Upgraded.Remove(listener); }

    /// Free where the asset has no price method.
    CurrencyPrice GetPriceByLevel(int level) const;

    /// Whether the next level can be paid for.
    bool IsCanBuy() const override;

    /// Pays for the next level, without asking whether it can, and raises the level.
    void Buy() override;

    /// One level up, for nothing.
    void Upgrade();

    Asset<meta::Currency> GetCurrency() const { return _currency; }
    int StartLevel() const { return _startLevel; }

    /// After each level-up, with the step of the new level.
    Signal<UpgradeReward*> Upgraded;

private:
    std::string LevelIndexSaveKey() const { return "game.meta." + Name() + ".level"; }
    InfinityUpgrade& GetUpgradeByIndex(int level);

    std::unique_ptr<InfinityUpgrade> _upgrade;
    std::unique_ptr<IInfinityUpgradePriceAmount> _upgradePriceMethod;
    Asset<meta::Currency> _currency;
    int _startLevel = 0;
    mutable std::optional<int> _currentUpgradeIndex;
    bool _isLoopedUpgrades = false;
};

} // namespace fennick::meta
