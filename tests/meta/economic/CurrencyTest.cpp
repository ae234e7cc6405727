/*
 * Checks currency counts and the parts that follow them on a running engine: what survives a
 * restart, where a count is clamped and what CountChanged reports. The fixture writes four small
 * currency assets, one for each mix of saved or per-run and capped or uncapped. A test loads one,
 * listens, calls SetCount, then compares the count with the reported differences. Restart plays
 * closing and reopening the game, so a currency is loaded again after it. Later tests add
 * components that refill, observe or track a currency, and check the configuration assets.
 */
#include "meta/economic/currencies/Currency.h"

#include "engine/device/KeyValueStore.h"

#include "../MetaTest.h"
#include "events/channel/EventManager.h"
#include "meta/economic/currencies/CurrencyConfig.h"
#include "meta/economic/currencies/CurrencyTracker.h"
#include "meta/economic/currencies/InGameEarnedCurrency.h"
#include "meta/economic/currencies/MetaGameConfig.h"
#include "meta/economic/currencies/RecoveryCurrency.h"
#include "persistence/analytics/VariableTracker.h"

#include <climits>

namespace fennick::meta {
namespace {

using namespace testing;

class CurrencyTest : public MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        WriteCurrency("Coins", "Currency", R"("StartCount": 100)");
        WriteCurrency("Charges", "LimitedRuntimeCurrency", R"("StartCount": 3, "MaxCount": 3)");
        WriteCurrency("Stars", "RuntimeCurrency", R"("StartCount": 3)");
        WriteCurrency("Hearts", "LimitedCurrency", R"("StartCount": 2, "MaxCount": 5)");
    }

    /// The differences that the currency reports from now on.
    std::vector<int>& Listen(Currency& currency) {
        // The callback keeps a reference to this vector, so its address must hold when further
        // listeners are added. A std::list gives that; a vector of vectors could move its elements
        // as it grows.
        auto& heard = _heard.emplace_back();
        currency.CountChanged.Add([&heard](int different) { heard.push_back(different); });
        return heard;
    }

private:
    std::list<std::vector<int>> _heard;
};

// The difference is worked out after clamping: 40 to -5 stores 0 and reports -40, not -45. Setting
// 0 again still raises the event, with 0. The first listener hears just -60, so registrations do
// not carry over a restart.
TEST_F(CurrencyTest, ASavedCurrencyKeepsItsCountAcrossARestartAndNeverGoesBelowZero) {
    Currency& coins = Load<Currency>("Currencies/Coins");
    EXPECT_EQ(coins.Count(), 100);
    const auto& heard = Listen(coins);
    coins.SetCount(40);
    Restart();

    Currency& again = Load<Currency>("Currencies/Coins");
    EXPECT_EQ(again.Count(), 40);
    const auto& heardAgain = Listen(again);
    again.SetCount(-5);
    again.SetCount(0);
    EXPECT_EQ(again.Count(), 0);
    EXPECT_THAT(heard, ElementsAre(-60));
    EXPECT_THAT(heardAgain, ElementsAre(-40, 0));
}

// Hearts start at 2 with a cap of 5, so asking for 9 stores 5 and reports 5 - 2 = 3.
TEST_F(CurrencyTest, ACappedSavedCurrencyStoresNoMoreThanItsCap) {
    Currency& hearts = Load<Currency>("Currencies/Hearts");
    const auto& heard = Listen(hearts);
    hearts.SetCount(9);
    Restart();
    EXPECT_EQ(Load<Currency>("Currencies/Hearts").Count(), 5);
    EXPECT_THAT(heard, ElementsAre(3));
}

TEST_F(CurrencyTest, ASavedCountThatCouldNeverHaveBeenSavedReadsAsTheNearestThatCould) {
    // Each row holds the raw stored coins, the raw stored hearts and the pair that must be read.
    // Writing the store directly bypasses the clamping in SetCount, so the limits have to be
    // applied on reading too: -500 reads as 0, and 9 reads as the cap of 5.
    for (const auto& [coins, hearts, read] : {std::tuple{-500, 9, std::pair{0, 5}}, {INT_MIN, INT_MAX, {0, 5}}}) {
        KeyValueStore::Get().SetInt("Currency.Coins", coins);
        KeyValueStore::Get().SetInt("Currency.Hearts", hearts);
        EXPECT_EQ(Load<Currency>("Currencies/Coins").Count(), read.first);
        EXPECT_EQ(Load<Currency>("Currencies/Hearts").Count(), read.second);
    }
}

// Going from 3 to -2 reports -5, as this kind has no floor at zero.
TEST_F(CurrencyTest, ARuntimeCurrencyStartsOverEachRunAndMayGoNegative) {
    Currency& stars = Load<Currency>("Currencies/Stars");
    const auto& heard = Listen(stars);
    stars.SetCount(-2);
    EXPECT_EQ(stars.Count(), -2);
    EXPECT_THAT(heard, ElementsAre(-5));
    // A frame runs before the restart so that a save, if one were made, would have its chance to
    // reach the storage. The check below then shows that no stored key mentions Stars.
    Step();
    Restart();
    EXPECT_EQ(Load<Currency>("Currencies/Stars").Count(), 3);
    EXPECT_THAT(_storage->ReadAll(), Not(Contains(testing::Key(HasSubstr("Stars")))));

    Currency& charges = Load<Currency>("Currencies/Charges");
    const auto& heardCharges = Listen(charges);
    // Charges already sit at their cap of 3, so 4 is cut back to 3 and the event still fires, with
    // 0.
    charges.SetCount(charges.Count() + 1);
    EXPECT_EQ(charges.Count(), 3);
    EXPECT_THAT(heardCharges, ElementsAre(0));
}

TEST_F(CurrencyTest, DifferencesStopAtTheEndsOfTheirRange) {
    Currency& stars = Load<Currency>("Currencies/Stars");
    // The listener is added after this call, so it hears just the jump from INT_MIN to INT_MAX.
    // The true difference is 4294967295, which does not fit an int and is reported as INT_MAX
    // instead of wrapping to -1.
    stars.SetCount(INT_MIN);
    const auto& heard = Listen(stars);
    stars.SetCount(INT_MAX);
    EXPECT_THAT(heard, ElementsAre(INT_MAX));
}

TEST_F(CurrencyTest, ARecoveringCurrencyStartsFullAndRefillsOnePerPeriod) {
    Spawn(R"({"components": [{"type": "RecoveryCurrency", "_currency": "Currencies/Charges",
                               "_recoveryValue": 1, "_time": 10}]})");
    auto& charges = Load<LimitedRuntimeCurrency>("Currencies/Charges");
    // The count is emptied after the component is spawned, yet one frame later it is 3: the
    // filling happens when the component first runs, not when it is spawned.
    charges.SetCount(0);
    Step();
    EXPECT_EQ(charges.Count(), 3);
    // Periods are measured from here. After 9.9 s nothing has come back, at 10.1 s one has, at
    // 20.1 s a second one, and at 30.1 s the cap of 3 holds. The 0.1 s margins keep the checks off
    // the exact frame of a refill.
    charges.SetCount(1);
    RunFor(9.9);
    EXPECT_EQ(charges.Count(), 1);
    RunFor(0.2);
    EXPECT_EQ(charges.Count(), 2);
    RunFor(10);
    EXPECT_EQ(charges.Count(), 3);
    RunFor(10);
    EXPECT_EQ(charges.Count(), 3);
}

TEST_F(CurrencyTest, TheEarnedCurrencyIsWhatTheLastGameGainedLessWhatItSpent) {
    auto& coins = Load<Currency>("Currencies/Coins");
    auto& earned =
        Spawn(R"({"components": [{"type": "InGameEarnedCurrency", "ObservedCurrency": "Currencies/Coins"}]})")
            .Require<InGameEarnedCurrency>();
    // Gains and spending are netted: +10 and -4 give 6. Generating the reward does not use it up,
    // so it can be asked for repeatedly.
    coins.SetCount(coins.Count() + 10);
    coins.SetCount(coins.Count() - 4);
    EXPECT_EQ(earned.GenerateReward().Count(), 6);
    EXPECT_EQ(&*earned.GenerateReward().GetCurrency(), &coins);

    // The win flow ends the game, and only then asks for the reward.
    events::EventManager::Invoke(events::GameStatesEM::EndGame);
    // EndGame must leave the sum alone, because the reward is requested after it. StartGame is
    // what sets it back to 0.
    EXPECT_EQ(earned.GenerateReward().Count(), 6);
    events::EventManager::Invoke(events::GameStatesEM::StartGame);
    EXPECT_EQ(earned.GenerateReward().Count(), 0);

    // Once disabled, the component ignores changes, so the 10 coins added next are not counted.
    earned.SetEnabled(false);
    coins.SetCount(coins.Count() + 10);
    EXPECT_EQ(earned.GenerateReward().Count(), 0);
}

TEST_F(CurrencyTest, TheTrackerCopiesCountsIntoTrackedVariables) {
    using persistence::VariableTracker;
    auto& coins = Load<Currency>("Currencies/Coins");
    auto& stars = Load<Currency>("Currencies/Stars");
    auto& tracker = Spawn(R"({"components": [{"type": "CurrencyTracker", "KeyPrefix": "Wallet.", "Currencies": [
                               {"Currency": "Currencies/Coins"},
                               {"Currency": "Currencies/Stars", "isUseCustomName": true, "name": "Luck"}]}]})")
                        .Require<CurrencyTracker>();
    const auto current = [](std::string_view key) {
        persistence::VariableData data;
        return VariableTracker::TryGetData(key, data) ? std::optional(data.CurrentIntValue) : std::nullopt;
    };
    // Nothing is tracked until the component has run a frame; the starting counts are then copied
    // in. A custom name replaces the asset's name but keeps the prefix, giving "Wallet.Luck" and
    // no "Wallet.Stars".
    EXPECT_EQ(current("Wallet.Coins"), std::nullopt);
    Step();
    EXPECT_EQ(current("Wallet.Coins"), 100);
    EXPECT_EQ(current("Wallet.Luck"), 3);
    EXPECT_EQ(current("Wallet.Stars"), std::nullopt);

    // Later changes are copied at once, without a frame in between.
    coins.SetCount(70);
    stars.SetCount(9);
    EXPECT_EQ(current("Wallet.Coins"), 70);
    EXPECT_EQ(current("Wallet.Luck"), 9);

    tracker.SetEnabled(false);
    coins.SetCount(10);
    EXPECT_EQ(current("Wallet.Coins"), 70);
    persistence::VariableData data;
    ASSERT_TRUE(VariableTracker::TryGetData("Wallet.Coins", data));
    // Just the drop from 100 to 70 is recorded as reduced. The later drop to 10 came while the
    // tracker was disabled.
    EXPECT_EQ(data.ReducedIntValue, 30);
}

TEST_F(CurrencyTest, TheMetaSwitchTurnsEveryFeatureOff) {
    // The flags stand for quests, sticky factor and skins shop, in that order. A feature left out
    // of the JSON counts as on, as the first row shows, while the main switch overrides even a
    // feature turned on by name, as the last row shows.
    const std::vector<std::tuple<std::string, std::array<bool, 3>>> cases = {
        {R"("EnableMetaGame": true, "_enableSkinsShop": false)", {true, true, false}},
        {R"("EnableMetaGame": false)", {false, false, false}},
        {R"("EnableMetaGame": false, "_enableQuests": true)", {false, false, false}},
    };
    for (const auto& [fields, expected] : cases) {
        WriteAsset("Configs/MetaGameConfig", fmt::format(R"({{"type": "MetaGameConfig", {}}})", fields));
        // The configuration is rewritten for each row, so the engine restarts to read the new
        // text.
        Restart();
        const MetaGameConfig& config = *MetaGameConfig::Instance();
        EXPECT_THAT((std::array{config.EnableQuests(), config.EnableStickyFactor(), config.EnableSkinsShop()}),
                    Eq(expected))
            << fields;
    }
}

TEST_F(CurrencyTest, TheShippedConfigurationsLoad) {
    // No configuration is written here, so the instances come from the game's own asset folder.
    EXPECT_TRUE(MetaGameConfig::Instance()->EnableQuests());
    EXPECT_THAT(CurrencyConfig::Instance()->UsedInGame(), Each(Truly([](const Asset<Currency>& currency) {
                    return currency && currency->Count() == currency->StartCount();
                })));
    // Each also passes on an empty list, so this check keeps the one above from passing with
    // nothing tested.
    EXPECT_THAT(CurrencyConfig::Instance()->UsedInGame(), Not(IsEmpty()));
}

} // namespace
} // namespace fennick::meta
