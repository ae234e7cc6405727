/*
 * Checks the sample shop views against real items and currencies: which price visualizer shows,
 * what selecting an item does, and how upgrade steps are logged. Items are written as JSON assets,
 * then a scene of views is spawned under one selection context, and Step lets the views fill
 * themselves in. Selecting goes through a view or through the context, and the results are read
 * back from alphas, texts, currency counts and the item's TallySelect. Assets must be written
 * before the scene that names them is spawned.
 */
#include "meta/samples/ShopSamples.h"
#include "../MetaTest.h"
#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"
#include "foundation/FoundationTypes.h"
#include "meta/samples/PriceVisuals.h"
#include "meta/samples/UpgradeSamples.h"
#include "persistence/saving/SaveManager.h"

namespace fennick::meta {
namespace {

using namespace testing;

/// Records what is done to it.
struct TallySelect final : ISelected {
    // The registered name "selected" lets an item's JSON start with the mark already set, which
    // the test of the context's first selection relies on.
    static void Describe(TypeBuilder<TallySelect>& type) {
        type.Base<ISelected>().Field("selected", &TallySelect::isSelected);
    }

    void Select() override { isSelected = true; }
    void Deselect() override { isSelected = false; }
    bool IsSelected() const override { return isSelected; }

    bool isSelected = false;
};

class ShopSamplesTest : public MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        // Ten coins pay for two items at 4 and leave 2, too few for a third. Gems begin at zero
        // and count the purchases.
        WriteCurrency("Coins", "Currency", R"("StartCount": 10)");
        WriteCurrency("Gems", "Currency");
    }

    void Install(Engine& engine, TypeRegistry& types) override {
        MetaTest::Install(engine, types);
        foundation::RegisterTypes(types);
        // Item JSON names TallySelect as a type, so it has to be registered before such an item is
        // loaded.
        types.Add<TallySelect>();
    }

    static Currency& Coins() { return Load<Currency>("Currencies/Coins"); }
    static Currency& Gems() { return Load<Currency>("Currencies/Gems"); }

    // A fragment without outer braces, to be placed among an item's fields. It is passed to fmt as
    // an argument and not as a format, so its braces stay single. The reward's currency key starts
    // with a Cyrillic letter, unlike the price's.
    static constexpr std::string_view Priced = R"("Product": {
        "_price": {"type": "CurrencyPrice", "Currency": "Currencies/Coins", "Count": 4},
        "_reward": {"type": "CurrencyReward", "Сurrency": "Currencies/Gems", "Count": 1}})";

    void WriteItem(std::string_view name, std::string_view fields) {
        // The fields follow a comma after the type, so they must not be empty.
        WriteAsset(fmt::format("Shop/{}", name), fmt::format(R"({{"type": "ShopItem", {}}})", fields));
    }

    /// An item view with a price of a currency visualizer and a free one, and a selection mark.
    static std::string View(std::string_view item) {
        // The item name serves both as the object's name and as the asset's, which is what lets
        // the helpers find a view by its item. The path ".." is the parent, so a view has to be a
        // direct child of the object with the SelectionContext, as SpawnShop arranges; "." is the
        // object itself.
        return fmt::format(R"({{"name": "{}", "components": [{{"type": "ShopItemUI", "Item": "Shop/{}",
                "SelectContext": "..", "PriceVisualizer": "Price", "Selection": "Mark"}}],
            "children": [
              {{"name": "Price", "components": [{{"type": "PriceUI", "_prices": ["Coins", "Free"]}}],
                "children": [
                  {{"name": "Coins", "components": [{{"type": "CurrencyPriceVisualizer", "_text": "."}}, {{"type": "Text"}}]}},
                  {{"name": "Free", "components": [{{"type": "FreePriceVisualizer"}}]}}]}},
              {{"name": "Mark", "components": [{{"type": "UIGroupBehavior"}}]}}]}})",
                           item, item);
    }

    /// The views of the items under their selection context.
    SceneObject& SpawnShop(std::initializer_list<std::string_view> items) {
        std::string views;
        std::string context;
        for (std::string_view item : items) {
            // Both lists are built in step, the comma going before each element but the first. For
            // Locked and Open the context becomes "Locked", "Open", matching the names of the
            // child views.
            views += (views.empty() ? "" : ", ") + View(item);
            context += fmt::format(R"({}"{}")", context.empty() ? "" : ", ", item);
        }
        return Spawn(fmt::format(R"({{"name": "Shop", "components": [{{"type": "SelectionContext", "Context": [{}]}}],
            "children": [{}]}})",
                                 context, views));
    }

    static ShopItemUI& ViewOf(SceneObject& shop, std::string_view item) {
        return shop.FindChild(item)->Require<ShopItemUI>();
    }

    static float Alpha(SceneObject& shop, std::string_view item, std::string_view part) {
        // The views' JSON lists no CanvasGroup, yet this lookup relies on one being on the part's
        // object. Alpha 1 means shown and 0 hidden; the objects are not switched off.
        return shop.FindChild(item)->FindChild(part)->Require<CanvasGroup>().Alpha();
    }

    static const Text& PriceText(SceneObject& shop, std::string_view item) {
        return shop.FindChild(item)->FindChild("Price")->FindChild("Coins")->Require<Text>();
    }
};

TEST_F(ShopSamplesTest, APriceIsShownByTheVisualizerThatCan) {
    SceneObject& view = Spawn(R"({"components": [{"type": "PriceUI", "_prices": ["Coins", "Free"]}],
        "children": [
          {"name": "Coins", "components": [{"type": "CurrencyPriceVisualizer", "_text": "."}, {"type": "Text"}]},
          {"name": "Free", "components": [{"type": "FreePriceVisualizer"}]}]})");
    PriceUI& price = view.Require<PriceUI>();
    const auto alpha = [&](const char* name) { return view.FindChild(name)->Require<CanvasGroup>().Alpha(); };
    const Text& text = view.FindChild("Coins")->Require<Text>();

    // The flag alone decides the colour: 12 coins are more than the 10 owned, yet with true the
    // text turns white. SetPrice does not look at the balance here.
    CurrencyPrice coins(&Coins(), 12);
    price.SetPrice(&coins, false);
    EXPECT_EQ(alpha("Coins"), 1);
    EXPECT_EQ(alpha("Free"), 0);
    EXPECT_EQ(text.GetText(), "12");
    EXPECT_EQ(text.GetColor(), Color(1, 0, 0, 1));
    price.SetPrice(&coins, true);
    EXPECT_EQ(text.GetColor(), Color::White());

    // A missing price and a Free one both end at the free visualizer. The loop owns the Free it
    // creates, and deleting the null entry does nothing.
    for (const IPrice* other : std::initializer_list<const IPrice*>{nullptr, new Free()}) {
        price.SetPrice(other, true);
        EXPECT_EQ(alpha("Coins"), 0);
        EXPECT_EQ(alpha("Free"), 1);
        delete other;
    }
}

TEST_F(ShopSamplesTest, ALockedItemSelectsItselfAndAnOpenOneBuys) {
    // Nothing in this test touches the variable Never, so its maximum cannot reach 3 and the item
    // stays locked throughout.
    WriteItem("Locked", fmt::format(R"({}, "IsUnlockable": true, "Selected": {{"type": "TallySelect"}},
        "UnlockConditions": [{{"type": "CheckTrackingVariable", "Variable": {{"Key": "Never"}}, "TrackingType": "Max", "Target": 3}}])",
                                    Priced));
    WriteItem("Open", fmt::format(R"({}, "Selected": {{"type": "TallySelect"}})", Priced));
    SceneObject& shop = SpawnShop({"Locked", "Open"});
    Step();
    EXPECT_EQ(Alpha(shop, "Locked", "Price"), 0);
    EXPECT_EQ(Alpha(shop, "Open", "Price"), 1);
    EXPECT_EQ(PriceText(shop, "Open").GetText(), "4");
    EXPECT_EQ(Alpha(shop, "Locked", "Mark"), 0);

    // On a locked item Select moves the preview and the mark and selects the item's own
    // TallySelect, but spends nothing: the count is still 10.
    ViewOf(shop, "Locked").Select();
    EXPECT_EQ(shop.Require<SelectionContext>().PreviewSelected().Get(), &ViewOf(shop, "Locked"));
    EXPECT_EQ(Alpha(shop, "Locked", "Mark"), 1);
    EXPECT_TRUE(ViewOf(shop, "Locked").Item->Selected()->IsSelected());
    EXPECT_EQ(Coins().Count(), 10);

    // On an open item each Select is a purchase: 10 - 2 * 4 = 2 coins left and 2 gems gained. Two
    // coins no longer cover the price of 4.
    ViewOf(shop, "Open").Select();
    ViewOf(shop, "Open").Select();
    EXPECT_EQ(Coins().Count(), 2);
    EXPECT_EQ(Gems().Count(), 2);
    // Now it cannot be paid for, which the price shows.
    EXPECT_EQ(PriceText(shop, "Open").GetColor(), Color(1, 0, 0, 1));
    // Buying does not move the selection.
    EXPECT_EQ(Alpha(shop, "Locked", "Mark"), 1);
}

TEST_F(ShopSamplesTest, TheContextStartsWithTheSelectedItem) {
    WriteItem("First", fmt::format(R"({}, "Selected": {{"type": "TallySelect"}})", Priced));
    // The second item carries the mark, so a context that simply took its first entry would fail
    // here.
    WriteItem("Second", fmt::format(R"({}, "Selected": {{"type": "TallySelect", "selected": true}})", Priced));
    SceneObject& shop = SpawnShop({"First", "Second"});
    Step();
    auto& selection = shop.Require<SelectionContext>();
    EXPECT_EQ(selection.PreviewSelected().Get(), &ViewOf(shop, "Second"));
    EXPECT_EQ(Alpha(shop, "First", "Mark"), 0);
    EXPECT_EQ(Alpha(shop, "Second", "Mark"), 1);

    // Selecting through the context must also clear the previous item's state, or two items would
    // count as selected.
    selection.Select(ViewOf(shop, "First"));
    EXPECT_FALSE(ViewOf(shop, "Second").Item->Selected()->IsSelected());
    EXPECT_TRUE(ViewOf(shop, "First").Item->Selected()->IsSelected());
    EXPECT_EQ(Alpha(shop, "Second", "Mark"), 0);
    EXPECT_EQ(Alpha(shop, "First", "Mark"), 1);
}

TEST_F(ShopSamplesTest, AnItemWithoutAnUpgradeLadderShowsItsOwnProduct) {
    WriteItem("Plain", Priced);
    SceneObject& shop = SpawnShop({"Plain"});
    SceneObject& unlockable =
        Spawn(R"({"components": [{"type": "UnlockableShopItemUI", "AttachedItem": "Shop/Plain"}]})");
    Step();
    // The missing ladder is a normal case and must not be reported as an error.
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_EQ(PriceText(shop, "Plain").GetText(), "4");
    // Compared by address: the product is the item asset itself, not a copy or an inner part of
    // it.
    EXPECT_EQ(unlockable.Require<UnlockableShopItemUI>().Product(), &Load<ShopItem>("Shop/Plain"));
}

TEST_F(ShopSamplesTest, TheUpgradeExampleLogsEachStepsDamage) {
    // The shop ladder (damage 1, 2) costs coins, while the scene ladder (10, 20, 30) is moved on
    // without paying. Their different ranges tell the log lines apart.
    WriteItem("Sword", R"("IsUpgradable": true, "Upgrades": [
        {"_reward": {"type": "UpgradeExample", "Damage": 1}, "_price": {"type": "CurrencyPrice", "Currency": "Currencies/Coins", "Count": 3}},
        {"_reward": {"type": "UpgradeExample", "Damage": 2}, "_price": {"type": "CurrencyPrice", "Currency": "Currencies/Coins", "Count": 3}}])");
    SceneObject& example = Spawn(R"({"components": [
        {"type": "SceneUpgrades", "Upgrades": [{"type": "UpgradeExample", "Damage": 10}, {"type": "UpgradeExample", "Damage": 20},
                                               {"type": "UpgradeExample", "Damage": 30}]},
        {"type": "UsageUpgradeExample", "ScriptableUpgrades": "Shop/Sword"}]})");
    Step();
    // Startup may log other lines as well, hence a superset. Taking the messages also empties the
    // log, so the later exact matches see just what was logged since.
    EXPECT_THAT(TakeMessages(), IsSupersetOf({HasSubstr("current scriptable Damage equal: 1"),
                                              HasSubstr("current scene Damage equal: 10")}));
    auto& usage = example.Require<UsageUpgradeExample>();
    usage.UpgradeScene();
    usage.UpgradeScene();
    EXPECT_THAT(TakeMessages(), ElementsAre(HasSubstr("scene Damage equal: 20"), HasSubstr("scene Damage equal: 30")));
    // At the top of a ladder that does not loop, the top step again.
    usage.UpgradeScene();
    EXPECT_THAT(TakeMessages(), ElementsAre(HasSubstr("scene Damage equal: 30")));

    // One step costs 3, so 10 coins become 7 and the ladder moves from damage 1 to 2.
    usage.BuyScriptableUpgrade();
    EXPECT_EQ(Coins().Count(), 7);
    EXPECT_THAT(TakeMessages(), ElementsAre(HasSubstr("current scriptable Damage equal: 2")));

    // UpgradeScene can still be called on an inactive object, but it then logs nothing.
    example.SetActive(false);
    usage.UpgradeScene();
    EXPECT_THAT(TakeMessages(), IsEmpty());
}

} // namespace
} // namespace fennick::meta
