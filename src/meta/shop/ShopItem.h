#pragma once

#include "engine/core/Signal.h"
#include "meta/economic/products/Product.h"
#include "meta/shop/ISelected.h"
#include "meta/unlocks/UnlockableItem.h"
#include "meta/upgrades/IUpgradeHolder.h"

namespace fennick::meta {

/// What the game sells: a single product, a multiply ladder of products bought one after another, or an upgrade
/// ladder of levels, each bought with its own product. It can also be locked behind conditions, with a reward for
/// unlocking. Its progress is saved under keys made from the asset's name.
class ShopItem final : public DataAsset, public IProduct, public IUnlockable, public IUpgradeHolder {
public:
    static void Describe(TypeBuilder<ShopItem>& type);

    // As a product. The reward and the price are the single product's, whatever the mode.

    IReward* Reward() const override { return _product.Reward(); }
    IPrice* Price() const override { return _product.Price(); }

    /// False when locked, at the top of the upgrade ladder or at the end of a finite multiply ladder.
    bool CanBuy() const override;

    /// Buys the product that the mode sells next. At the top of an upgrade ladder that does not loop, that is the
    /// top level's product again.
    bool TryBuy() override;

    /// The data's `Product`.
    const meta::Product& SingleProduct() const { return _product; }
    bool IsMultiply() const { return _isMultiply; }
    bool IsInfinityBuy() const { return _isInfinityBuy; }
    bool IsUnlockable() const { return _isUnlockable; }
    bool IsUpgradable() const { return _isUpgradable; }
    ISelected* Selected() const { return _selected.get(); }

    // The multiply ladder.

    /// How many of its products were bought; in infinity mode, wrapped round.
    int MultiplyProductIndex() const;
    void SetMultiplyProductIndex(int index);
    IProduct& GetCurrentMultiplyProduct();
    bool IsReachMultiplyLimit() const;
    const std::vector<meta::Product>& Products() const { return _products; }

    // The upgrade ladder, of which level 0 is where it starts and level n is bought with product n.

    std::vector<UpgradeReward*> GetUpgrades() override;
    bool IsLoopedUpgrades() const override { return _isLoopedUpgrades; }
    void SetIsLoopedUpgrades(bool isLooped) override { _isLoopedUpgrades = isLooped; }

    /// The saved level, kept on the ladder should the ladder have become shorter.
    int CurrentUpgradeIndex() const override;

    /// Saves the level and raises `Upgraded`, even when it stays as it was.
    void SetCurrentUpgradeIndex(int index) override;

    UpgradeReward* CurrentUpgrade() override;
    void AddUpgraded(UpgradedListener listener) override { Upgraded.Add(std::move(listener)); }
    void RemoveUpgraded(const UpgradedListener& listener) override { Upgraded.Remove(listener); }

    /// The current level's product.
    IProduct& GetProduct();
    std::vector<UpgradableProduct>& LevelProducts() { return _upgradeProducts; }

    /// With the reward of the level reached.
    Signal<UpgradeReward*> Upgraded;

    // As an unlockable. A locked item sells nothing.

    std::string SavingKey() const { return "Unlocks." + Name(); }

    /// Made on first use. Throws when the single product has no reward to give for unlocking.
    UnlockableItem& GetUnlockableItem() const;

    std::vector<const IUnlockCondition*> UnlockConditions() const override;
    bool IsUnlockFromStart() const override { return _isUnlockFromStart; }
    void SetIsUnlockFromStart(bool isUnlocked) override;
    bool IsEarnedFromStart() const override { return _isEarnedFromStart; }
    void SetIsEarnedFromStart(bool isEarned) override;

    bool TryUnlock() override { return GetUnlockableItem().TryUnlock(); }
    void ForceUnlock() override { GetUnlockableItem().ForceUnlock(); }

    /// Always, for an item that is not unlockable.
    bool IsUnlocked() const override { return !_isUnlockable || GetUnlockableItem().IsUnlocked(); }

    void ForceEarnReward() override { GetUnlockableItem().ForceEarnReward(); }
    bool TryEarnReward() override { return GetUnlockableItem().TryEarnReward(); }

    /// Never, for an item that is not unlockable.
    bool IsEarnedReward() const override { return _isUnlockable && GetUnlockableItem().IsEarnedReward(); }

private:
    std::string MultiplyKey() const { return "shop." + Name() + ".m"; }
    std::string UpgradesKey() const { return "shop." + Name() + ".Upgrades"; }

    int ProductCount() const;
    std::size_t CurrentMultiplyPlace() const;
    int LevelCount() const;
    int NextLevelIndex() const;
    UpgradableProduct& Level(int index);
    const UpgradableProduct& Level(int index) const;

    bool _isMultiply = false;
    bool _isInfinityBuy = false;
    std::vector<meta::Product> _products;
    meta::Product _product;
    std::unique_ptr<ISelected> _selected;
    bool _isUnlockable = false;
    std::vector<std::unique_ptr<IUnlockCondition>> _unlockConditions;
    bool _isUnlockFromStart = false;
    bool _isEarnedFromStart = false;
    mutable std::unique_ptr<UnlockableItem> _unlockableItem;
    bool _isUpgradable = false;
    bool _isLoopedUpgrades = false;
    std::vector<UpgradableProduct> _upgradeProducts;
    std::optional<std::vector<UpgradeReward*>> _upgrades;
};

} // namespace fennick::meta
