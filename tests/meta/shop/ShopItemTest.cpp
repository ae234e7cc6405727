/*
 * Pins down how a shop item locks, sells and climbs its ladders, and what of that survives a
 * restart. An item is built from a JSON fragment, bought from with coins, and judged by the coins
 * left, the gems gained and the saved keys. Levels carry their own number and products give
 * distinct gem amounts, so a result shows which step was sold. Saved state is keyed by the item's
 * name, so rebuilding an item under the same name after Restart picks up its old place. The last
 * tests cover the shop handler's feedback, a saved counter and a scene lock.
 */
#include "meta/shop/ShopItem.h"

#include "../MetaTest.h"
#include "engine/scene/World.h"
#include "meta/shop/ShopHandler.h"
#include "meta/unlocks/SavedCounterCondition.h"
#include "meta/unlocks/SceneUnlock.h"
#include "meta/upgrades/UpgradeContainer.h"
#include "persistence/analytics/VariableTracker.h"
#include "persistence/saving/SaveManager.h"
#include "presentation/haptics/VibrationManager.h"
#include "presentation/sound/SoundFx.h"

namespace fennick::meta {
namespace {

using namespace testing;
using persistence::SaveManager;

// An upgrade step whose number equals its index in the ladder, so a test can tell which level it
// was handed.
struct DayStep final : UpgradeReward {
    static void Describe(TypeBuilder<DayStep>& type) { type.Base<UpgradeReward>().Field("Day", &DayStep::day); }

    int day = 0;
};

// Lets a condition be created from scene JSON. The component owns it, so a reference to the
// condition is valid just as long as the component lives.
struct ConditionHolder final : Component {
    static void Describe(TypeBuilder<ConditionHolder>& type) { type.Field("condition", &ConditionHolder::condition); }

    std::unique_ptr<conditions::IUnlockCondition> condition;
};

// Counts its calls, so that a callback fired twice is told apart from one fired once.
struct CountingAction final : events::ActionBase {
    void Fire() override { ++fired; }

    int fired = 0;
};

class ShopItemTest : public MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        // Neither currency is given a start count. Tests set the coins they need and read gems as
        // the total earned.
        WriteCurrency("Coins", "Currency");
        WriteCurrency("Gems", "Currency");
    }

    void Install(Engine& engine, TypeRegistry& types) override {
        MetaTest::Install(engine, types);
        // The JSON in these tests names all three types, so they are registered before any asset
        // or scene is read.
        types.Add<DayStep, CountingAction, ConditionHolder>();
    }

    static Currency& Coins() { return Load<Currency>("Currencies/Coins"); }
    static Currency& Gems() { return Load<Currency>("Currencies/Gems"); }

    /// A product that costs that many coins and gives that many gems.
    static std::string Product(int coins, int gems) {
        // Yields a whole JSON object, fit for "Product" or as an element of "Products". The
        // reward's currency key starts with a Cyrillic letter, and the doubled braces are fmt's
        // escape for single ones.
        return fmt::format(R"({{"_price": {{"type": "CurrencyPrice", "Currency": "Currencies/Coins", "Count": {}}},
            "_reward": {{"type": "CurrencyReward", "Сurrency": "Currencies/Gems", "Count": {}}}}})",
                           coins, gems);
    }

    /// Levels that cost a coin each and carry their own number.
    static std::string Levels(int count) {
        std::string levels;
        // Numbers start at 0: a count of 3 gives days 0, 1 and 2 separated by commas, and a count
        // of 0 gives an empty array.
        for (int level = 0; level < count; ++level) {
            levels += fmt::format(R"({}{{"_reward": {{"type": "DayStep", "Day": {}}},
                "_price": {{"type": "CurrencyPrice", "Currency": "Currencies/Coins", "Count": 1}}}})",
                                  level > 0 ? ", " : "", level);
        }
        return "[" + levels + "]";
    }

    ShopItem& Item(std::string_view name, std::string_view fields) {
        // Writes the asset before loading it. After Restart the same call gives the item back with
        // whatever was saved under its name.
        WriteAsset(fmt::format("Shop/{}", name), fmt::format(R"({{"type": "ShopItem", {}}})", fields));
        return Load<ShopItem>(fmt::format("Shop/{}", name));
    }

    ShopItem& Multiply(bool isInfinity) {
        // The two kinds have different names and so separate saves, shop.Finite.m and
        // shop.Endless.m. Gems of 1, 10 and 100 make the total readable: 11 means the first two
        // products were sold once each.
        return Item(isInfinity ? "Endless" : "Finite",
                    fmt::format(R"("IsMultiply": true, "IsInfinityBuy": {}, "Products": [{}, {}, {}])", isInfinity,
                                Product(1, 1), Product(1, 10), Product(1, 100)));
    }

    ShopItem& Ladder(int levels, bool isLooped, std::string_view name = "Days") {
        // The default name leads to the save key shop.Days.Upgrades, which another test writes
        // directly.
        return Item(name, fmt::format(R"("IsUpgradable": true, "IsLoopedUpgrades": {}, "Upgrades": {})", isLooped,
                                      Levels(levels)));
    }

    // The cast is to a reference, so a step of another type throws instead of yielding a wrong
    // number.
    static int Day(UpgradeReward* step) { return dynamic_cast<DayStep&>(*step).day; }
};

TEST_F(ShopItemTest, ALockedItemSellsNothingUntilItIsUnlocked) {
    Coins().SetCount(10);
    // No conditions are given and nothing has tried to unlock the item, so it is still locked
    // although 10 coins would cover its price of 4.
    ShopItem& item = Item("Sword", fmt::format(R"("IsUnlockable": true, "Product": {})", Product(4, 1)));
    EXPECT_FALSE(item.CanBuy());
    EXPECT_FALSE(item.TryBuy());
    EXPECT_EQ(Coins().Count(), 10);

    item.ForceUnlock();
    EXPECT_TRUE(item.TryBuy());
    EXPECT_EQ(Coins().Count(), 6);
    EXPECT_EQ(Gems().Count(), 1);
    // The unlock must come from the save: the item is loaded afresh after the restart, and the old
    // reference is not used again.
    Restart();
    EXPECT_TRUE(Load<ShopItem>("Shop/Sword").IsUnlocked());
}

TEST_F(ShopItemTest, AnItemUnlocksOnceEveryConditionMatches) {
    ShopItem& item = Item("Tower", fmt::format(R"("IsUnlockable": true, "Product": {}, "UnlockConditions": [
        {{"type": "CheckTrackingVariable", "Variable": {{"Key": "Level Passed"}}, "TrackingType": "Max", "Target": 3}},
        {{"type": "CheckTrackingVariable", "Variable": {{"Key": "Enemy Kills"}}, "TrackingType": "Added", "Target": 10}}])",
                                               Product(0, 1)));
    persistence::VariableTracker::UpdateValue("Level Passed", 3);
    // "Max" keeps the highest value, so the later 1 does not undo the 3. "Added" sums up: 9 falls
    // short of 10 and one more meets it. The lock opens when both hold.
    persistence::VariableTracker::UpdateValue("Level Passed", 1);
    EXPECT_FALSE(item.TryUnlock());
    persistence::VariableTracker::AddValue("Enemy Kills", 9);
    EXPECT_FALSE(item.TryUnlock());
    EXPECT_FALSE(item.IsUnlocked());
    persistence::VariableTracker::AddValue("Enemy Kills", 1);
    EXPECT_TRUE(item.TryUnlock());
    EXPECT_TRUE(item.IsUnlocked());
}

TEST_F(ShopItemTest, TheFirstReadOfTheUnlockStateSavesWhatTheItemStartsWith) {
    ShopItem& item = Item("Shield", fmt::format(R"("IsUnlockable": true, "_isUnlockFromStart": true,
                                                   "_isEarnedFromStart": false, "Product": {})",
                                                Product(0, 1)));
    EXPECT_FALSE(SaveManager::HasKey("Unlocks.Shield"));
    // This read is what creates the key: it turns the two start flags into saved data. Looking at
    // the key first proves that loading the item did not write it.
    EXPECT_TRUE(item.IsUnlocked());
    // Compared as text, so the names and the order of the saved fields are part of what is
    // checked.
    EXPECT_EQ(SaveManager::Load("Unlocks.Shield", "none"), R"({"IsUnlocked":true,"IsRewardEarned":false})");
    // The registered type name does not follow the C++ namespace, so moving the struct must leave
    // this name as it is.
    EXPECT_EQ(TypeOf<UnlockableItem::SaveData>().FullName(), "Corvane.Meta.Runtime.Unlocks.SaveData");

    // An item that is not unlockable counts as unlocked and leaves no save behind.
    ShopItem& plain = Item("Plain", fmt::format(R"("Product": {})", Product(0, 1)));
    EXPECT_TRUE(plain.IsUnlocked());
    EXPECT_FALSE(plain.IsEarnedReward());
    EXPECT_FALSE(SaveManager::HasKey("Unlocks.Plain"));
}

TEST_F(ShopItemTest, TheUnlockRewardIsEarnedOnceAndOnlyWhenUnlocked) {
    ShopItem& item = Item("Helmet", fmt::format(R"("IsUnlockable": true, "Product": {})", Product(0, 5)));
    EXPECT_FALSE(item.TryEarnReward());
    // With no conditions listed, TryUnlock succeeds at once. The reward of 5 gems is then paid a
    // single time, and the second try is refused.
    EXPECT_TRUE(item.TryUnlock());
    EXPECT_TRUE(item.TryEarnReward());
    EXPECT_FALSE(item.TryEarnReward());
    EXPECT_EQ(Gems().Count(), 5);
    Restart();

    ShopItem& again = Load<ShopItem>("Shop/Helmet");
    EXPECT_TRUE(again.IsEarnedReward());
    EXPECT_FALSE(again.TryEarnReward());
    // The forced call ignores the earned mark and pays again: 5 gems kept from before the restart
    // plus 5 make 10.
    again.ForceEarnReward();
    EXPECT_EQ(Gems().Count(), 10);

    // The product has neither price nor reward, and for such an unlockable item even asking for
    // the lock state throws.
    ShopItem& bare = Item("Bare", R"("IsUnlockable": true, "Product": {})");
    EXPECT_THROW(bare.IsUnlocked(), NullReferenceError);
}

TEST_F(ShopItemTest, AFiniteMultiplyLadderSellsEachProductOnceInOrder) {
    Coins().SetCount(10);
    ShopItem& item = Multiply(false);
    // Running totals: 1, then 1 + 10, then 1 + 10 + 100. Any other order of products would break
    // one of them.
    for (const int gems : {1, 11, 111}) {
        ASSERT_TRUE(item.CanBuy());
        ASSERT_TRUE(item.TryBuy());
        EXPECT_EQ(Gems().Count(), gems);
    }
    EXPECT_TRUE(item.IsReachMultiplyLimit());
    EXPECT_FALSE(item.CanBuy());
    EXPECT_FALSE(item.TryBuy());
    // Once sold out, the index is 3, one past the end, while the current product stays the last
    // one, index 2.
    EXPECT_EQ(&item.GetCurrentMultiplyProduct(), &item.Products()[2]);
    EXPECT_EQ(Coins().Count(), 7);
    Restart();
    EXPECT_EQ(Multiply(false).MultiplyProductIndex(), 3);
}

TEST_F(ShopItemTest, AnEndlessMultiplyLadderStartsOver) {
    Coins().SetCount(10);
    ShopItem& item = Multiply(true);
    std::vector<int> saved;
    for (int purchase = 0; purchase < 5; ++purchase) {
        // The place is read before each purchase, with 0 as the default for a key not yet written.
        // After product 2 it returns to 0.
        saved.push_back(SaveManager::Load("shop.Endless.m", 0));
        ASSERT_TRUE(item.TryBuy());
    }
    EXPECT_THAT(saved, ElementsAre(0, 1, 2, 0, 1));
    EXPECT_EQ(Gems().Count(), 1 + 10 + 100 + 1 + 10);
    EXPECT_FALSE(item.IsReachMultiplyLimit());
}

TEST_F(ShopItemTest, AtTheTopOfALadderThatDoesNotLoopItBuysTheTopLevelAgain) {
    Coins().SetCount(10);
    ShopItem& item = Ladder(3, false);
    std::vector<int> upgraded;
    item.AddUpgraded([&upgraded](UpgradeReward* step) { upgraded.push_back(Day(step)); });
    // The ladder begins on level 0, so the first purchase reports level 1, not 0.
    EXPECT_TRUE(item.TryBuy());
    EXPECT_TRUE(item.TryBuy());
    EXPECT_EQ(item.CurrentUpgradeIndex(), 2);
    // At the top the two calls differ: CanBuy says no, but TryBuy still takes a coin and reports
    // level 2 again. Three purchases leave 7 of 10 coins.
    EXPECT_FALSE(item.CanBuy());
    EXPECT_TRUE(item.TryBuy());
    EXPECT_EQ(item.CurrentUpgradeIndex(), 2);
    EXPECT_THAT(upgraded, ElementsAre(1, 2, 2));
    EXPECT_EQ(Coins().Count(), 7);
    EXPECT_EQ(Day(item.CurrentUpgrade()), 2);
    EXPECT_EQ(&item.GetProduct(), &item.LevelProducts()[2]);
    Restart();
    EXPECT_EQ(Ladder(3, false).CurrentUpgradeIndex(), 2);
}

TEST_F(ShopItemTest, ALoopedLadderSkipsItsTopLevelOnTheWayRound) {
    Coins().SetCount(10);
    ShopItem& item = Ladder(3, true);
    std::vector<int> indices;
    std::vector<int> upgraded;
    item.AddUpgraded([&](UpgradeReward* step) { upgraded.push_back(Day(step)); });
    // The listener runs during payment, before the index moves. It is added after SetCount so that
    // setting the coins is not recorded.
    Coins().CountChanged.Add([&](int) { indices.push_back(item.CurrentUpgradeIndex()); });
    for (int purchase = 0; purchase < 3; ++purchase) {
        ASSERT_TRUE(item.CanBuy());
        ASSERT_TRUE(item.TryBuy());
    }
    // The index while each level was paid for, then the levels reported.
    EXPECT_THAT(indices, ElementsAre(0, 1, 0));
    EXPECT_THAT(upgraded, ElementsAre(1, 0, 1));
    EXPECT_EQ(item.CurrentUpgradeIndex(), 1);

    // With a single level there is nowhere to move, yet both purchases go through and the index
    // stays 0.
    ShopItem& single = Ladder(1, true, "Single");
    EXPECT_TRUE(single.TryBuy());
    EXPECT_TRUE(single.TryBuy());
    EXPECT_EQ(single.CurrentUpgradeIndex(), 0);
}

TEST_F(ShopItemTest, ASavedPlaceBeyondAShortenedLadderIsKeptOnIt) {
    // Written before the items exist, as if longer ladders had been saved. On three steps each, 7
    // becomes 2 for the upgrades, and 9 becomes 3 (sold out) for the finite ladder but 2 (the last
    // product) for the endless one.
    SaveManager::Save("shop.Days.Upgrades", 7);
    SaveManager::Save("shop.Finite.m", 9);
    SaveManager::Save("shop.Endless.m", 9);
    ShopItem& ladder = Ladder(3, false);
    EXPECT_EQ(ladder.CurrentUpgradeIndex(), 2);
    EXPECT_EQ(Day(ladder.CurrentUpgrade()), 2);
    EXPECT_EQ(Multiply(false).MultiplyProductIndex(), 3);
    EXPECT_EQ(Multiply(true).MultiplyProductIndex(), 2);

    // Upgradable but without any levels: there is no step to price, and CanBuy throws.
    ShopItem& empty = Item("Empty", R"("IsUpgradable": true)");
    EXPECT_THROW(empty.CanBuy(), InvalidOperationError);
}

TEST_F(ShopItemTest, ATypedContainerViewsTheItemsLadder) {
    Coins().SetCount(5);
    ShopItem& item = Ladder(3, false);
    const auto days = item.GetContainer<DayStep>();
    std::vector<int> heard;
    // Listens on the container while the purchase is made on the item, so the container has to
    // pass the item's upgrade on as a DayStep.
    days->Upgraded.Add([&heard](DayStep* step) { heard.push_back(step->day); });
    EXPECT_THAT(days->TypedUpgrades(), SizeIs(3));
    EXPECT_TRUE(ShopHandler::TryBuy(item));
    EXPECT_EQ(days->CurrentTypedUpgrade()->day, 1);
    EXPECT_THAT(heard, ElementsAre(1));
}

TEST_F(ShopItemTest, ShopHandlerSoundsAndBuzzesOnlyForAPurchase) {
    Spawn(R"({"components": [{"type": "SoundSystem", "_template": "Templates/Sound/SoundFx",
                               "_library": {"asset": "Configs/SoundConfig"}}]})");
    ShopItem& item = Item("Potion", fmt::format(R"("Product": {})", Product(3, 1)));
    presentation::VibrationManager::SetActive(true);
    // Clears what the setup logged, so that the next check concerns just the failed purchase.
    TakeMessages();
    EXPECT_FALSE(ShopHandler::TryBuy(item));
    EXPECT_THAT(World::Get().FindAll<presentation::SoundFx>(), IsEmpty());
    EXPECT_THAT(TakeMessages(), Not(Contains(HasSubstr("haptics"))));
    Coins().SetCount(3);
    EXPECT_TRUE(ShopHandler::TryBuy(item));
    EXPECT_THAT(World::Get().FindAll<presentation::SoundFx>(), SizeIs(1));
    EXPECT_THAT(TakeMessages(), Contains(HasSubstr("haptics: 20 ms")));

    presentation::VibrationManager::SetActive(false);
    // Switching vibration off must leave the sound alone. The first SoundFx is still in the world,
    // so the count becomes 2.
    Coins().SetCount(3);
    EXPECT_TRUE(ShopHandler::TryBuy(item));
    EXPECT_THAT(World::Get().FindAll<presentation::SoundFx>(), SizeIs(2));
    EXPECT_THAT(TakeMessages(), Not(Contains(HasSubstr("haptics"))));
}

TEST_F(ShopItemTest, ASavedCounterIsMetOneStepBeforeItsCount) {
    // Each call spawns a new holder. Process and IsMet thus run on different objects, and the
    // count can pass between them just through the save.
    const auto spawn = [this]() -> conditions::IUnlockCondition& {
        return *Spawn(R"({"components": [{"type": "ConditionHolder",
                          "condition": {"type": "SavedCounterCondition", "_prefsKey": "Visits"}}]})")
                    .Require<ConditionHolder>()
                    .condition;
    };
    std::vector<bool> met;
    for (int step = 0; step < 3; ++step) {
        spawn().Process();
        met.push_back(spawn().IsMet());
    }
    // The loop has saved 1, 2 and 3, none of which is enough. The fourth step, after a restart,
    // saves 4 and meets the condition.
    Restart();
    conditions::IUnlockCondition& counter = spawn();
    counter.Process();
    met.push_back(counter.IsMet());
    EXPECT_THAT(met, ElementsAre(false, false, false, true));
    EXPECT_EQ(SaveManager::Load("Visits", ""), "4");
    // Clear writes a zero; the key stays.
    counter.Clear();
    EXPECT_FALSE(counter.IsMet());
    EXPECT_EQ(SaveManager::Load("Visits", ""), "0");

    // A fraction is kept when counting: 2.5 + 1 = 3.5, which already counts as met although 3 did
    // not.
    SaveManager::Save("Visits", "2.5");
    counter.Process();
    EXPECT_EQ(SaveManager::Load("Visits", ""), "3.5");
    EXPECT_TRUE(counter.IsMet());

    // Text that is no number makes the condition unmet and reports one error that names the key.
    SaveManager::Save("Visits", "many");
    EXPECT_FALSE(counter.IsMet());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Visits")));
}

TEST_F(ShopItemTest, ASceneUnlockFiresOnlyOnAChangeOfState) {
    // A callback is written as child name, "#", component type, so the names here must match the
    // children below.
    auto& unlock = Spawn(R"({"components": [{"type": "SceneUnlock", "IsLockedAtStart": true,
        "callbacks": {"_locked": "Locked#CountingAction", "_unlocked": "Unlocked#CountingAction"}}],
        "children": [{"name": "Locked", "components": [{"type": "CountingAction"}]},
                     {"name": "Unlocked", "components": [{"type": "CountingAction"}]}]})")
                       .Require<SceneUnlock>();
    const auto fired = [&] {
        return std::pair(unlock.Owner().FindChild("Locked")->Require<CountingAction>().fired,
                         unlock.Owner().FindChild("Unlocked")->Require<CountingAction>().fired);
    };
    // Starting locked already fires the locked action once, before any call to Lock.
    EXPECT_TRUE(unlock.IsLocked());
    EXPECT_EQ(fired(), std::pair(1, 0));
    // Locking a locked object and the second Unlock change nothing, so each action stands at one
    // call.
    unlock.Lock();
    unlock.Unlock();
    unlock.Unlock();
    EXPECT_FALSE(unlock.IsLocked());
    EXPECT_EQ(fired(), std::pair(1, 1));

    Spawn(R"({"components": [{"type": "SceneUnlock"}]})");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("both of its actions")));
}

} // namespace
} // namespace fennick::meta
