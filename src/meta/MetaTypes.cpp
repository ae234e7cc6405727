/*
 * Lists the economy, quest, skin, shop and upgrade types for the type registry, and queues the
 * creation of the quests updater to run before the first scene.
 */
#include "meta/MetaTypes.h"

#include "engine/Engine.h"
#include "engine/data/TypeRegistry.h"
#include "meta/economic/currencies/Currency.h"
#include "meta/economic/currencies/CurrencyConfig.h"
#include "meta/economic/currencies/CurrencyTracker.h"
#include "meta/economic/currencies/InGameEarnedCurrency.h"
#include "meta/economic/currencies/MetaExtension.h"
#include "meta/economic/currencies/MetaGameConfig.h"
#include "meta/economic/currencies/RecoveryCurrency.h"
#include "meta/economic/prices/Prices.h"
#include "meta/economic/products/SceneProduct.h"
#include "meta/economic/rewards/Rewards.h"
#include "meta/quests/CompletionTypes.h"
#include "meta/quests/LifeTimeTypes.h"
#include "meta/quests/Quest.h"
#include "meta/quests/QuestsConfig.h"
#include "meta/quests/QuestsUpdater.h"
#include "meta/samples/PriceVisuals.h"
#include "meta/samples/ShopSamples.h"
#include "meta/samples/UpgradeSamples.h"
#include "meta/shop/ShopItem.h"
#include "meta/skins/PlayerSkins.h"
#include "meta/skins/SkinVariant.h"
#include "meta/skins/SkinsConfig.h"
#include "meta/skins/SkinsManager.h"
#include "meta/unlocks/CheckTrackingVariable.h"
#include "meta/unlocks/SavedCounterCondition.h"
#include "meta/unlocks/SceneUnlock.h"
#include "meta/upgrades/InfinityUpgradesAsset.h"
#include "meta/upgrades/SceneUpgrades.h"
#include "meta/upgrades/UpgradeBehavior.h"

namespace fennick::meta {

// Keep this list in step with the module's types: a listed name that no header declares stops the
// build, but a type left out compiles without complaint. Helper structs need not appear:
// `CurrencyTracker::Data` has its own `Describe` and is the element type of the tracker's
// `Currencies` field, but is not listed.
void RegisterTypes(TypeRegistry& types) {
    types.Add<Currency, LimitedCurrency, RuntimeCurrency, LimitedRuntimeCurrency, CurrencyConfig, MetaGameConfig>();
    types.Add<MetaExtensionBase, SimpleMetaDisplay, RecoveryCurrency, InGameEarnedCurrency, CurrencyTracker>();
    types.Add<CurrencyPrice, Free, GameProgressionPrice, MultiplePrice>();
    types.Add<CurrencyReward, ChestReward, CustomEventReward, VoidEventReward, IntEventReward>();
    types.Add<Product, SceneProduct>();
    types.Add<UpgradeReward, UpgradableProduct, SceneUpgrades, InfinityUpgrade, ValueInfinityUpgrade,
              LinearUpgradeCost>();
    types.Add<InfinityUpgradesAsset, UpgradeBehavior>();
    types.Add<ShopItem, CheckTrackingVariable, SavedCounterCondition, SceneUnlock>();
    types.Add<Quest, GetScore, MaxScore, RealTime, InGameTime, Infinity, QuestsConfig, QuestsUpdater>();
    types.Add<SkinData, SkinsConfig, SkinVariant, SkinSelect, UnlockSkin, PlayerSkins>();
    types.Add<PriceVisualizerBase, CurrencyPriceVisualizer, FreePriceVisualizer, PriceUI>();
    types.Add<ShopItemUI, SelectionContext, UnlockableShopItemUI, UpgradeExample, UsageUpgradeExample>();
}

void AddLoadHooks(Engine& engine) {
    // Only the function's address is stored here, so nothing is created yet. The hook is added
    // whether or not quests are on, which leaves that decision to `CreateUpdater`. It goes after
    // the hooks already in the list, and calling `AddLoadHooks` twice would add it twice.
    engine.BeforeFirstScene.emplace_back(&QuestsUpdater::CreateUpdater);
}

} // namespace fennick::meta
