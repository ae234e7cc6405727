/*
 * Runs an upgrade without a top level from one saved level number. Buying pays the price of the
 * level after the current one, then raises and saves the level and tells the listeners. Values and
 * prices are computed from the level on request, so only the level itself is stored.
 */
#include "meta/upgrades/InfinityUpgradesAsset.h"

#include "meta/economic/Amounts.h"
#include "persistence/saving/SaveManager.h"

namespace fennick::meta {

using persistence::SaveManager;

void ValueInfinityUpgrade::Describe(TypeBuilder<ValueInfinityUpgrade>& type) {
    type.Base<InfinityUpgrade>()
        .Field("Value", &ValueInfinityUpgrade::_value)
        .Field("UpgradeAmount", &ValueInfinityUpgrade::_upgradeAmount);
}

void ValueInfinityUpgrade::OnInitByLevel(int level) {
    // Level 0 gives 0; level 3 with an amount of 10 gives 30.
    _value = SaturatingMultiply(level, _upgradeAmount);
}

void LinearUpgradeCost::Describe(TypeBuilder<LinearUpgradeCost>& type) {
    type.Base<IInfinityUpgradePriceAmount>()
        .Namespace("Corvane.Meta.Runtime.Upgrades")
        .Field("CountByLevel", &LinearUpgradeCost::_countByLevel);
}

int LinearUpgradeCost::GetPrice(int level) const {
    // A product that wrapped round would be a negative price, which pays the buyer.
    return SaturatingMultiply(level, _countByLevel);
}

void InfinityUpgradesAsset::Describe(TypeBuilder<InfinityUpgradesAsset>& type) {
    type.Namespace("Corvane.Meta.Runtime.Upgrades")
        .Field("_upgrade", &InfinityUpgradesAsset::_upgrade)
        .Field("_upgradePriceMethod", &InfinityUpgradesAsset::_upgradePriceMethod)
        .Field("Currency", &InfinityUpgradesAsset::_currency)
        .Field("StartLevel", &InfinityUpgradesAsset::_startLevel)
        .Field("IsLoopedUpgrades", &InfinityUpgradesAsset::_isLoopedUpgrades);
}

int InfinityUpgradesAsset::CurrentUpgradeIndex() const {
    if (!_currentUpgradeIndex) {
        // Read once and then cached, with the start level as the fallback. The key contains the
        // asset's name, so renaming the asset makes it look under another key.
        _currentUpgradeIndex = SaveManager::Load(LevelIndexSaveKey(), _startLevel);
    }
    return *_currentUpgradeIndex;
}

void InfinityUpgradesAsset::SetCurrentUpgradeIndex(int index) {
    _currentUpgradeIndex = index;
    SaveManager::Save(LevelIndexSaveKey(), index);
}

CurrencyPrice InfinityUpgradesAsset::GetPriceByLevel(int level) const {
    return {_currency, _upgradePriceMethod ? _upgradePriceMethod->GetPrice(level) : 0};
}

bool InfinityUpgradesAsset::IsCanBuy() const {
    return GetPriceByLevel(CurrentUpgradeIndex() + 1).IsCanBuy();
}

void InfinityUpgradesAsset::Buy() {
    // The price must be taken before Upgrade moves the level. At level 2 with 50 per level this
    // pays 150, the price of level 3. If paying throws, the level stays.
    GetPriceByLevel(CurrentUpgradeIndex() + 1).Buy();
    Upgrade();
}

void InfinityUpgradesAsset::Upgrade() {
    SetCurrentUpgradeIndex(CurrentUpgradeIndex() + 1);
    // Without listeners the step is not requested, so an asset with no step object can still level
    // up.
    if (Upgraded.HasListeners()) {
        Upgraded.Invoke(CurrentUpgrade());
    }
}

InfinityUpgrade& InfinityUpgradesAsset::GetUpgradeByIndex(int level) {
    if (!_upgrade) {
        throw NullReferenceError(Label() + " has no upgrade step");
    }
    _upgrade->InitByLevel(level);
    return *_upgrade;
}

} // namespace fennick::meta
