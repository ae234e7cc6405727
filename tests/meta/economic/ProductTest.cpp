/*
 * Checks buying: whether a price can be met, what is taken, what is given and which scene events
 * fire. SpawnProduct wraps a product's JSON in a SceneProduct, and GetProduct reaches the plain
 * Product inside it. A purchase goes from the price check through payment to the reward, and the
 * tests read the result from the Coins and Gems balances, from CountChanged or from tallies wired
 * to events. Both currencies are saved assets shared by all products in a test, so balances are
 * set before each attempt that depends on them.
 */
#include "meta/economic/products/SceneProduct.h"

#include "../MetaTest.h"
#include "events/channel/EventManager.h"
#include "persistence/stats/PlayerStats.h"

namespace fennick::meta {
namespace {

using namespace testing;

class ProductTest : public MetaTest {
protected:
    // Neither currency gives a StartCount, and the tests rely on both starting at 0.
    void SetUp() override {
        MetaTest::SetUp();
        WriteCurrency("Coins", "Currency");
        WriteCurrency("Gems", "Currency");
    }

    static void SetCounts(int coins, int gems) {
        Coins().SetCount(coins);
        Gems().SetCount(gems);
    }

    static Currency& Coins() { return Load<Currency>("Currencies/Coins"); }
    static Currency& Gems() { return Load<Currency>("Currencies/Gems"); }

    /// A scene product whose events count into tallies named after them.
    SceneProduct& SpawnProduct(std::string_view product) {
        // The product text is inserted as raw JSON, so it must be a complete value. Literal braces
        // are doubled because the string goes through fmt::format. Each event finds its target by
        // child name, so the names in "Events" and in "children" must stay the same.
        return Spawn(fmt::format(R"({{"components": [{{"type": "SceneProduct", "Product": {},
            "Events": {{"Buy": [{{"target": "Buy", "operation": "Add"}}],
                        "CanBuy": [{{"target": "CanBuy", "operation": "Add"}}],
                        "CannotBuy": [{{"target": "CannotBuy", "operation": "Add"}}]}}}}],
            "children": [{{"name": "Buy", "components": [{{"type": "Tally"}}]}},
                         {{"name": "CanBuy", "components": [{{"type": "Tally"}}]}},
                         {{"name": "CannotBuy", "components": [{{"type": "Tally"}}]}}]}})",
                                 product))
            .Require<SceneProduct>();
    }

    // The order is Buy, CanBuy, CannotBuy. Tallies are never reset, so each result is the total
    // since the product was spawned.
    static std::array<int, 3> Tallies(SceneProduct& product) {
        const auto count = [&](const char* name) { return product.Owner().FindChild(name)->Require<Tally>().count; };
        return {count("Buy"), count("CanBuy"), count("CannotBuy")};
    }

    // The first letter of the reward's currency key is the Cyrillic Es, while the price's
    // "Currency" is all Latin. The two look alike but are different keys, so copy this one rather
    // than retype it.
    static constexpr std::string_view Gems2 =
        R"({"type": "CurrencyReward", "Сurrency": "Currencies/Gems", "Count": 2})";
};

// Leaving "_price" out means free, and the product can be bought again: two purchases of 2 gems
// give 4. An explicit null price is another case, tested further down.
TEST_F(ProductTest, AProductWithoutAPriceIsGivenForNothing) {
    Product& product = SpawnProduct(fmt::format(R"({{"_reward": {}}})", Gems2)).GetProduct();
    EXPECT_TRUE(product.CanBuy());
    EXPECT_TRUE(product.TryBuy());
    EXPECT_TRUE(product.TryBuy());
    EXPECT_EQ(Gems().Count(), 4);
}

TEST_F(ProductTest, ACurrencyPriceIsPaidOnlyWhenItCanBe) {
    // Held coins, then whether it sells, then coins and gems after the attempt.
    const std::vector<std::tuple<int, bool, int, int>> cases = {
        {50, true, 0, 2}, {49, false, 49, 0}, {80, true, 30, 2}};
    for (const auto& [held, sells, coins, gems] : cases) {
        // Balances outlive the product of the former row, so both are set anew for each one.
        SetCounts(held, 0);
        Product& product = SpawnProduct(fmt::format(R"({{"_reward": {}, "_price": {{"type": "CurrencyPrice",
                                          "Currency": "Currencies/Coins", "Count": 50}}}})",
                                                    Gems2))
                               .GetProduct();
        // Asking first must cost nothing: with 80 coins, CanBuy followed by TryBuy leaves 30,
        // which is one payment.
        EXPECT_EQ(product.CanBuy(), sells) << held;
        EXPECT_EQ(product.TryBuy(), sells) << held;
        EXPECT_EQ(Coins().Count(), coins) << held;
        EXPECT_EQ(Gems().Count(), gems) << held;
    }
}

// Payment comes before the reward, and the reward adds to the balance it then finds: 50 - 50 + 10
// = 10. A reward based on the count before payment would give 60.
TEST_F(ProductTest, ARewardInThePayingCurrencySeesTheCountAfterPayment) {
    Coins().SetCount(50);
    Product& product =
        SpawnProduct(R"({"_reward": {"type": "CurrencyReward", "Сurrency": "Currencies/Coins", "Count": 10},
        "_price": {"type": "CurrencyPrice", "Currency": "Currencies/Coins", "Count": 50}})")
            .GetProduct();
    std::vector<int> heard;
    Coins().CountChanged.Add([&heard](int different) { heard.push_back(different); });
    EXPECT_TRUE(product.TryBuy());
    EXPECT_EQ(Coins().Count(), 10);
    EXPECT_THAT(heard, ElementsAre(-50, 10));
}

TEST_F(ProductTest, AMultiplePriceNeedsAllOfItsPricesAndPaysThemInOrder) {
    const std::string price = R"({"type": "MultiplePrice", "_prices": [
        {"type": "CurrencyPrice", "Currency": "Currencies/Coins", "Count": 10},
        {"type": "CurrencyPrice", "Currency": "Currencies/Gems", "Count": 2}]})";
    Product& product = SpawnProduct(fmt::format(R"({{"_price": {}}})", price)).GetProduct();
    // The coins would cover their part but the gems do not. The coins stay at 10, so all prices
    // are checked before the first is taken.
    SetCounts(10, 1);
    EXPECT_FALSE(product.TryBuy());
    EXPECT_EQ(Coins().Count(), 10);

    SetCounts(12, 2);
    std::vector<std::string> paid;
    // These listeners are added after the balances are set, so they record just the two payments,
    // in the order of the "_prices" list.
    Coins().CountChanged.Add([&paid](int) { paid.emplace_back("coins"); });
    Gems().CountChanged.Add([&paid](int) { paid.emplace_back("gems"); });
    EXPECT_TRUE(product.TryBuy());
    EXPECT_THAT(paid, ElementsAre("coins", "gems"));
    EXPECT_EQ(Coins().Count(), 2);
    EXPECT_EQ(Gems().Count(), 0);

    // With no prices in the list there is nothing left unmet, so the purchase succeeds.
    Product& empty = SpawnProduct(R"({"_price": {"type": "MultiplePrice"}})").GetProduct();
    EXPECT_TRUE(empty.TryBuy());
}

// The price's JSON gives no number of wins; the boundary tested lies between 3, which is refused,
// and 4, which is accepted. Wins are compared and not spent, so a second purchase succeeds too and
// the gems reach 4.
TEST_F(ProductTest, AProgressionPriceOpensAfterEnoughWinsAndTakesNothing) {
    Product& product =
        SpawnProduct(fmt::format(R"({{"_reward": {}, "_price": {{"type": "GameProgressionPrice"}}}})", Gems2))
            .GetProduct();
    persistence::PlayerStats::SetWinsCount(3);
    EXPECT_FALSE(product.TryBuy());
    persistence::PlayerStats::SetWinsCount(4);
    EXPECT_TRUE(product.TryBuy());
    EXPECT_TRUE(product.TryBuy());
    EXPECT_EQ(persistence::PlayerStats::WinsCount(), 4);
    EXPECT_EQ(Gems().Count(), 4);
}

// The positional {0} puts the same gem reward in twice, and both copies count: 2 + 2 = 4. The
// third entry raises a named event once.
TEST_F(ProductTest, AChestGivesEachOfItsRewards) {
    Product& product = SpawnProduct(fmt::format(R"({{"_reward": {{"type": "ChestReward", "Rewards": [{0}, {0},
        {{"type": "CustomEventReward", "_eventKey": "ChestOpened"}}]}}}})",
                                                Gems2))
                           .GetProduct();
    int opened = 0;
    const events::DisposeContainer listening = events::EventManager::Add("ChestOpened", [&opened] { ++opened; });
    EXPECT_TRUE(product.TryBuy());
    EXPECT_EQ(Gems().Count(), 4);
    EXPECT_EQ(opened, 1);
    listening.Invoke();
}

TEST_F(ProductTest, EventRewardsRaiseTheirChannelAssets) {
    WriteAsset("Events/Opened", R"({"type": "VoidEvent"})");
    WriteAsset("Events/Bonus", R"({"type": "IntEvent", "_value": 7})");
    // The listeners must exist before the purchase that raises the events. Both call the Tally on
    // their own object: the void event adds one to its count, and the int event passes on its
    // value, so the 7 from the asset ends up in the total.
    const Tally& tally = Spawn(R"({"components": [{"type": "Tally"},
        {"type": "VoidListener", "_gameEvent": "Events/Opened", "_eventResponse": [{"target": "#Tally", "operation": "Add"}]},
        {"type": "IntListener", "_gameEvent": "Events/Bonus",
         "_eventResponse": [{"target": "#Tally", "operation": "AddAmount"}]}]})")
                             .Require<Tally>();
    Product& product = SpawnProduct(R"({"_reward": {"type": "ChestReward", "Rewards": [
        {"type": "VoidEventReward", "_event": "Events/Opened"}, {"type": "IntEventReward", "_event": "Events/Bonus"}]}})")
                           .GetProduct();
    EXPECT_TRUE(product.TryBuy());
    EXPECT_EQ(tally.count, 1);
    EXPECT_EQ(tally.total, 7);
}

TEST_F(ProductTest, MissingPiecesOfAProductAreFaultsOfTheData) {
    // Each row lacks one piece that the purchase needs. The rows with a faulty reward name no
    // price, so they get past payment and fail on the reward.
    const std::vector<std::string> products = {
        R"({"_price": null})",
        R"({"_price": {"type": "CurrencyPrice", "Count": 1}})",
        R"({"_price": {"type": "MultiplePrice", "_prices": [null]}})",
        R"({"_reward": {"type": "CurrencyReward", "Count": 1}})",
        R"({"_reward": {"type": "ChestReward", "Rewards": [null]}})",
        R"({"_reward": {"type": "VoidEventReward"}})",
        R"({"_reward": {"type": "IntEventReward"}})",
    };
    for (const std::string& json : products) {
        // Spawning and reading the product succeed even with such data; the error comes when the
        // purchase is tried.
        Product& product = SpawnProduct(json).GetProduct();
        EXPECT_THROW(product.TryBuy(), NullReferenceError) << json;
    }
}

TEST_F(ProductTest, CurrencySumsStopAtTheTopInsteadOfWipingTheBalance) {
    // There is room for 5 more coins and the reward is 10. The sum stops at the largest int and
    // the purchase still counts as made. A wrapped sum would be negative, which a saved currency
    // stores as 0.
    Coins().SetCount(std::numeric_limits<int>::max() - 5);
    Product& product =
        SpawnProduct(R"({"_reward": {"type": "CurrencyReward", "Сurrency": "Currencies/Coins", "Count": 10}})")
            .GetProduct();
    EXPECT_TRUE(product.TryBuy());
    EXPECT_EQ(Coins().Count(), std::numeric_limits<int>::max());
}

TEST_F(ProductTest, ASceneProductSaysWhetherItCanBeBoughtAndBuysOnlyWhenItCan) {
    SceneProduct& product = SpawnProduct(fmt::format(
        R"({{"_reward": {}, "_price": {{"type": "CurrencyPrice", "Currency": "Currencies/Coins", "Count": 5}}}})",
        Gems2));
    Coins().SetCount(4);
    // A refused Buy raises none of the three events. CannotBuy comes from asking CanBuy, which
    // raises one event for either answer.
    product.Buy();
    EXPECT_THAT(Tallies(product), ElementsAre(0, 0, 0));
    EXPECT_FALSE(product.CanBuy());
    EXPECT_THAT(Tallies(product), ElementsAre(0, 0, 1));

    Coins().SetCount(5);
    EXPECT_TRUE(product.CanBuy());
    // A successful Buy adds to the Buy tally alone; the other two ones come from the two CanBuy
    // calls above.
    product.Buy();
    EXPECT_THAT(Tallies(product), ElementsAre(1, 1, 1));
    EXPECT_EQ(Coins().Count(), 0);
    EXPECT_EQ(Gems().Count(), 2);

    // For a null price TryBuy on the product throws, as the missing-pieces test shows, yet Buy on
    // the scene product raises its Buy event without an error.
    SceneProduct& unpriced = SpawnProduct(R"({"_price": null})");
    unpriced.Buy();
    EXPECT_THAT(Tallies(unpriced), ElementsAre(1, 0, 0));
}

} // namespace
} // namespace fennick::meta
