/*
 * Checks the presenters that put currencies, prices and rewards on screen. Each test spawns a
 * presenter with its labels and images from JSON and then either changes a currency asset, which
 * the presenter listens to, or hands it a price or reward directly. The currency presenters share
 * their assets with the test, so SetCount is enough to drive them. The price and reward presenters
 * are judged by what they show and by what they leave alone when given something they cannot show.
 */
#include "ui/UiTypes.h"
#include "ui/presenters/CurrencyPresenters.h"
#include "ui/presenters/PricePresenters.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/data/Assets.h"
#include "meta/MetaTypes.h"
#include "presentation/PresentationTypes.h"
#include "support/EngineTest.h"

namespace fennick::ui {
namespace {

using namespace testing;

class PresentersTest : public EngineTest {
protected:
    void Install(Engine&, TypeRegistry& types) override {
        presentation::RegisterTypes(types);
        meta::RegisterTypes(types);
        RegisterTypes(types);
    }

    // The start counts serve as maximums in the progress test: 20 gold is an ordinary one, and 0
    // gems is the case of dividing by zero. The two icons differ so that a test can tell whose was
    // shown.
    void SetUp() override {
        EngineTest::SetUp();
        WriteAsset("Icons/Gold", R"({"type": "Sprite", "icon": "star"})");
        WriteAsset("Icons/Gem", R"({"type": "Sprite", "icon": "heart"})");
        WriteAsset("Currencies/Gold", R"({"type": "RuntimeCurrency", "StartCount": 20, "ShopIcon": "Icons/Gold"})");
        WriteAsset("Currencies/Gem", R"({"type": "RuntimeCurrency", "StartCount": 0, "ShopIcon": "Icons/Gem"})");
    }

    // Gives the asset that the spawned presenters refer to by the same path, so setting its count
    // here reaches them.
    static meta::Currency& Currency(std::string_view path) { return Assets::Get().Load<meta::Currency>(path); }

    /// What `json` describes, on a canvas.
    SceneObject& SpawnOnCanvas(std::string_view json) {
        return Spawn(fmt::format(R"({{"components": [{{"type": "Canvas"}}], "children": [{}]}})", json)).Child(0);
    }

    static const std::string& Label(const SceneObject& object, std::string_view child) {
        return object.FindChild(child)->Require<Text>().GetText();
    }
};

// The first value is set without counting, and later changes are counted in steps of at most 3.
TEST_F(PresentersTest, ACounterPresenterSetsItsCounterAtOnceThenCountsEachChange) {
    SceneObject& object = SpawnOnCanvas(R"({"components": [
        {"type": "DigitalCounter", "_target": "Count", "_step": 3, "_trimZeros": true},
        {"type": "CurrencyCounterPresenter", "ObservableCurrency": "Currencies/Gold", "_counter": "#DigitalCounter"}],
        "children": [{"name": "Count", "components": [{"type": "Text"}]}]})");
    EXPECT_EQ(Label(object, "Count"), "20");

    Currency("Currencies/Gold").SetCount(25);
    // The first step is taken within SetCount, 20 + 3 = 23. The next frame would reach 26 and
    // stops at 25.
    EXPECT_EQ(Label(object, "Count"), "23") << "the new count, not the difference";
    Step();
    EXPECT_EQ(Label(object, "Count"), "25");

    object.Require<CurrencyCounterPresenter>().SetEnabled(false);
    Currency("Currencies/Gold").SetCount(40);
    // Three frames would have moved the counter several steps towards 40 if the change had been
    // heard.
    Step(3);
    EXPECT_EQ(Label(object, "Count"), "25") << "not heard while disabled";
    object.Require<CurrencyCounterPresenter>().SetEnabled(true);
    // Enabling sets the value outright; counting from 25 would show 28 here.
    EXPECT_EQ(Label(object, "Count"), "40");
}

// The fill is the count over the start count, so 5 of 20 gives 0.25. A full bar hides itself, and
// a later drop does not bring it back until OnGameStarted is called.
TEST_F(PresentersTest, AProgressPresenterShowsTheCountOverTheStartCount) {
    const auto spawn = [&](std::string_view currency) -> SceneObject& {
        // The view's root is the bar itself, so hiding the view switches off the same object whose
        // fill is read.
        return SpawnOnCanvas(fmt::format(R"({{"components": [
            {{"type": "ImageFillView", "FillingImage": "Bar", "Root": {{"type": "TransformRoot", "_root": "Bar"}}}},
            {{"type": "CurrencyProgressPresenter", "ObservableCurrency": "{}", "_progressVisualizer": "#ImageFillView"}}],
            "children": [{{"name": "Bar", "components": [{{"type": "Image"}}]}}]}})",
                                         currency));
    };
    SceneObject& gold = spawn("Currencies/Gold");
    Image& goldBar = gold.FindChild("Bar")->Require<Image>();
    Currency("Currencies/Gold").SetCount(5);
    EXPECT_FLOAT_EQ(goldBar.FillAmount(), 0.25f);
    Currency("Currencies/Gold").SetCount(20);
    EXPECT_FALSE(gold.FindChild("Bar")->IsActive()) << "full";
    Currency("Currencies/Gold").SetCount(10);
    EXPECT_FALSE(gold.FindChild("Bar")->IsActive());
    // Shows the bar again with the current count, 10 of 20, and not with the fill it had when it
    // was hidden.
    gold.Require<CurrencyProgressPresenter>().OnGameStarted();
    EXPECT_TRUE(gold.FindChild("Bar")->IsActive());
    EXPECT_FLOAT_EQ(goldBar.FillAmount(), 0.5f);
    gold.Require<CurrencyProgressPresenter>().Hide();
    EXPECT_FALSE(gold.FindChild("Bar")->IsActive());

    // Out of a start count of nothing, anything is full, and nothing is empty.
    SceneObject& gems = spawn("Currencies/Gem");
    Image& gemBar = gems.FindChild("Bar")->Require<Image>();
    Step();
    // The count and the start count are both zero here, and the bar must be empty and visible, not
    // full and hidden.
    EXPECT_EQ(gemBar.FillAmount(), 0);
    EXPECT_TRUE(gems.FindChild("Bar")->IsActive());
    Currency("Currencies/Gem").SetCount(3);
    EXPECT_EQ(gemBar.FillAmount(), 1);
    EXPECT_FALSE(gems.FindChild("Bar")->IsActive());
}

// Puts two price widgets on one object, both using the same pair of visualizers, so what either
// one does is read from the same children.
class PricePresenterTest : public PresentersTest {
protected:
    void SetUp() override {
        PresentersTest::SetUp();
        _presenter = SpawnOnCanvas(R"({"components": [{"type": "PricePresentor", "_prices": ["Currency", "Free"]},
            {"type": "PriceUI", "_prices": ["Currency", "Free"]}], "children": [
            {"name": "Currency", "components": [{"type": "CurrencyPriceVisualizer", "_text": "Count", "_icon": "Icon"}],
             "children": [{"name": "Count", "components": [{"type": "Text"}]},
                          {"name": "Icon", "components": [{"type": "Image"}]}]},
            {"name": "Free", "components": [{"type": "FreePriceVisualizer"}]}]})");
    }

    // A visualizer is shown or hidden through the alpha of its CanvasGroup, and anything short of
    // 1 counts as hidden.
    bool IsShown(std::string_view child) const {
        return _presenter->FindChild(child)->Require<CanvasGroup>().Alpha() == 1;
    }
    Text& Count() const { return *_presenter->FindChild("Currency")->FindChild("Count")->Find<Text>(); }
    Image& Icon() const { return *_presenter->FindChild("Currency")->FindChild("Icon")->Find<Image>(); }

    Handle<SceneObject> _presenter;
};

// A missing price is shown as free, while a price that neither visualizer can handle leaves both
// hidden.
TEST_F(PricePresenterTest, EachPriceIsShownByTheVisualizersThatCanShowIt) {
    PricePresentor& presentor = _presenter->Require<PricePresentor>();
    const meta::CurrencyPrice price(Assets::Get().Find<meta::Currency>("Currencies/Gold"), 40);
    const meta::Free free;
    const meta::GameProgressionPrice progression;
    struct Case {
        const meta::IPrice* price;
        bool currency;
        bool isFree;
    };
    // One presenter goes through the cases in turn, so each also proves that what the case before
    // had shown is hidden again.
    for (const auto& [shown, currency, isFree] : std::vector<Case>{
             {&price, true, false}, {&free, false, true}, {nullptr, false, true}, {&progression, false, false}}) {
        presentor.UpdateView(shown, false);
        EXPECT_EQ(IsShown("Currency"), currency);
        EXPECT_EQ(IsShown("Free"), isFree);
    }

    presentor.UpdateView(&price);
    EXPECT_EQ(Count().GetText(), "x40");
    EXPECT_EQ(Count().GetColor(), Color(1, 0, 0, 1)) << "20 gold cannot pay 40";
    EXPECT_EQ(Icon().GetSprite(), Assets::Get().Find<Sprite>("Icons/Gold"));

    // The same price of 40 is still beyond the 20 gold, but with true passed it is drawn in white
    // and not in red.
    _presenter->Require<PriceUI>().SetPrice(&price, true);
    EXPECT_EQ(Count().GetColor(), Color::White());
    EXPECT_TRUE(IsShown("Currency"));
}

// Other rewards, and none at all, leave the label and icon as they were; the presenter does not
// clear them.
TEST_F(PresentersTest, ARewardPresenterShowsOnlyCurrencyRewards) {
    SceneObject& object = SpawnOnCanvas(R"({"components": [{"type": "RewardPresentor", "_countText": "Count",
        "_currencyIcon": "Icon", "_countTextFormat": "{0} gems"}], "children": [
        {"name": "Count", "components": [{"type": "Text"}]}, {"name": "Icon", "components": [{"type": "Image"}]}]})");
    RewardPresentor& presentor = object.Require<RewardPresentor>();
    const meta::CurrencyReward reward(Assets::Get().Find<meta::Currency>("Currencies/Gem"), 15);
    presentor.UpdateView(&reward);
    EXPECT_EQ(Label(object, "Count"), "15 gems");
    EXPECT_EQ(object.FindChild("Icon")->Require<Image>().GetSprite(), Assets::Get().Find<Sprite>("Icons/Gem"));

    const meta::ChestReward chest;
    // The casts give both entries one pointer type, which the braced list needs for its element
    // type to be deduced.
    for (const meta::IReward* other :
         {static_cast<const meta::IReward*>(&chest), static_cast<const meta::IReward*>(nullptr)}) {
        presentor.UpdateView(other);
        EXPECT_EQ(Label(object, "Count"), "15 gems");
        EXPECT_EQ(object.FindChild("Icon")->Require<Image>().GetSprite(), Assets::Get().Find<Sprite>("Icons/Gem"));
    }
}

} // namespace
} // namespace fennick::ui
