/*
 * Sells one product, a run of products or a ladder of levels, chosen by two flags, of which the
 * upgrade flag wins when both are set. Buying first asks whether the item is unlocked, then lets
 * the product of the current mode try the purchase, and only after that moves the saved index on.
 * The two indices live in SaveManager and are read back and clamped on use, so no copy of them is
 * held here. Unlocking is handed to an UnlockableItem made on first need.
 */
#include "meta/shop/ShopItem.h"

#include "engine/core/Errors.h"
#include "persistence/saving/SaveManager.h"

namespace fennick::meta {

using persistence::SaveManager;

void ShopItem::Describe(TypeBuilder<ShopItem>& type) {
    type.Namespace("Corvane.Meta.Runtime.Shop.Items")
        .Field("IsMultiply", &ShopItem::_isMultiply)
        .Field("IsInfinityBuy", &ShopItem::_isInfinityBuy)
        .Field("Products", &ShopItem::_products)
        .Field("Product", &ShopItem::_product)
        .Field("Selected", &ShopItem::_selected)
        .Field("IsUnlockable", &ShopItem::_isUnlockable)
        .Field("UnlockConditions", &ShopItem::_unlockConditions)
        .Field("_isUnlockFromStart", &ShopItem::_isUnlockFromStart)
        .Field("_isEarnedFromStart", &ShopItem::_isEarnedFromStart)
        .Field("IsUpgradable", &ShopItem::_isUpgradable)
        .Field("IsLoopedUpgrades", &ShopItem::_isLoopedUpgrades)
        .Field("Upgrades", &ShopItem::_upgradeProducts);
}

bool ShopItem::CanBuy() const {
    if (!IsUnlocked()) {
        return false;
    }
    if (_isUpgradable) {
        // With 3 levels, level 0 asks product 1, and level 2 fails at once because 2 + 1 equals
        // the count.
        return CurrentUpgradeIndex() + 1 != LevelCount() && Level(NextLevelIndex()).CanBuy();
    }
    if (!_isMultiply) {
        return _product.CanBuy();
    }
    return !IsReachMultiplyLimit() && _products[CurrentMultiplyPlace()].CanBuy();
}

bool ShopItem::TryBuy() {
    if (!IsUnlocked()) {
        return false;
    }
    if (_isUpgradable) {
        if (!Level(NextLevelIndex()).TryBuy()) {
            return false;
        }
        SetCurrentUpgradeIndex(CurrentUpgradeIndex() + 1);
        return true;
    }
    if (_isMultiply) {
        // Once a finite ladder is sold out, the current product stays at the last one, so without
        // the limit check first it would be sold again.
        if (IsReachMultiplyLimit() || !GetCurrentMultiplyProduct().TryBuy()) {
            return false;
        }
        SetMultiplyProductIndex(MultiplyProductIndex() + 1);
        return true;
    }
    return _product.TryBuy();
}

int ShopItem::ProductCount() const {
    if (_products.empty()) {
        throw InvalidOperationError(Label() + " has no products to sell one after another");
    }
    return static_cast<int>(_products.size());
}

int ShopItem::MultiplyProductIndex() const {
    // With 3 products the index runs from 0 to 3 on a finite ladder, where 3 means sold out, and
    // from 0 to 2 in infinity mode. ProductCount throws on an empty list, which keeps the clamp's
    // upper bound from falling below 0.
    const int count = ProductCount();
    // The ladder may have become shorter since the index was saved.
    return std::clamp(SaveManager::Load(MultiplyKey(), 0), 0, _isInfinityBuy ? count - 1 : count);
}

void ShopItem::SetMultiplyProductIndex(int index) {
    const int count = ProductCount();
    if (_isInfinityBuy) {
        // With 3 products, 3 wraps to 0. The remainder keeps the sign of a negative index, so -1
        // stays -1 until the count is added, giving 2.
        index %= count;
        index += index < 0 ? count : 0;
    } else {
        index = std::clamp(index, 0, count);
    }
    SaveManager::Save(MultiplyKey(), index);
}

IProduct& ShopItem::GetCurrentMultiplyProduct() {
    return _products[CurrentMultiplyPlace()];
}

std::size_t ShopItem::CurrentMultiplyPlace() const {
    return static_cast<std::size_t>(std::min(MultiplyProductIndex(), ProductCount() - 1));
}

bool ShopItem::IsReachMultiplyLimit() const {
    return MultiplyProductIndex() >= ProductCount() && !_isInfinityBuy;
}

int ShopItem::LevelCount() const {
    ExpectUpgrades(_upgradeProducts.size(), Label());
    return static_cast<int>(_upgradeProducts.size());
}

std::vector<UpgradeReward*> ShopItem::GetUpgrades() {
    if (!_upgrades) {
        _upgrades.emplace();
        for (const UpgradableProduct& level : _upgradeProducts) {
            _upgrades->push_back(level.Reward());
        }
    }
    return *_upgrades;
}

int ShopItem::CurrentUpgradeIndex() const {
    // The ladder may have become shorter since the index was saved.
    return std::clamp(SaveManager::Load(UpgradesKey(), 0), 0, LevelCount() - 1);
}

void ShopItem::SetCurrentUpgradeIndex(int index) {
    const int level = PlaceUpgradeIndex(index, LevelCount(), _isLoopedUpgrades);
    // Saved before the signal, so a listener that asks for the current level gets the new one.
    SaveManager::Save(UpgradesKey(), level);
    if (Upgraded.HasListeners()) {
        Upgraded.Invoke(Level(level).Reward());
    }
}

UpgradeReward* ShopItem::CurrentUpgrade() {
    return Level(CurrentUpgradeIndex()).Reward();
}

IProduct& ShopItem::GetProduct() {
    return Level(CurrentUpgradeIndex());
}

UpgradableProduct& ShopItem::Level(int index) {
    return _upgradeProducts[static_cast<std::size_t>(index)];
}

const UpgradableProduct& ShopItem::Level(int index) const {
    return _upgradeProducts[static_cast<std::size_t>(index)];
}

int ShopItem::NextLevelIndex() const {
    return std::min(CurrentUpgradeIndex() + 1, LevelCount() - 1);
}

UnlockableItem& ShopItem::GetUnlockableItem() const {
    if (!_unlockableItem) {
        // The callback below keeps this raw pointer, so the single product must hold on to its
        // reward for as long as the unlockable item can call it.
        IReward* reward = _product.Reward();
        if (!reward) {
            throw NullReferenceError(Label() + " has no reward to give for unlocking");
        }
        _unlockableItem =
            std::make_unique<UnlockableItem>(SavingKey(), UnlockConditions(), _isUnlockFromStart, _isEarnedFromStart,
                                             Callback{this, [reward] { reward->TakeReward(); }});
    }
    return *_unlockableItem;
}

std::vector<const IUnlockCondition*> ShopItem::UnlockConditions() const {
    std::vector<const IUnlockCondition*> conditions;
    conditions.reserve(_unlockConditions.size());
    for (const auto& condition : _unlockConditions) {
        conditions.push_back(condition.get());
    }
    return conditions;
}

void ShopItem::SetIsUnlockFromStart(bool isUnlocked) {
    // Set first, so an unlockable item made by the next line already starts with the new value;
    // one made earlier is told directly.
    _isUnlockFromStart = isUnlocked;
    GetUnlockableItem().SetIsUnlockFromStart(isUnlocked);
}

void ShopItem::SetIsEarnedFromStart(bool isEarned) {
    _isEarnedFromStart = isEarned;
    GetUnlockableItem().SetIsEarnedFromStart(isEarned);
}

} // namespace fennick::meta
