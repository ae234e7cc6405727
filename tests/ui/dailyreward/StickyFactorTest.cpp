/*
 * Drives the daily reward popup with written assets, taps and restarts, and checks what the player
 * sees, what gold is paid and what is saved. Configure writes the reward ladder, the popup
 * template and the graph; Launch builds the canvas and the graph runner, and the graph opens the
 * popup if a reward waits. Tests tap the button, read the day views back through helpers and move
 * on in time with RestartAfter. Gold, ladder position and day count must outlive a restart, since
 * later days build on earlier ones.
 */
#include "ui/UiTypes.h"
#include "ui/dailyreward/StickyFactorPopup.h"
#include "ui/popups/BaseScreen.h"

#include "engine/data/Assets.h"
#include "engine/device/Screen.h"
#include "meta/MetaTypes.h"
#include "meta/economic/currencies/Currency.h"
#include "persistence/PersistenceTypes.h"
#include "persistence/saving/SaveManager.h"
#include "presentation/PresentationTypes.h"
#include "session/SessionTypes.h"
#include "session/game/RuntimeDispatcher.h"
#include "support/EngineTest.h"

namespace fennick::ui {
namespace {

using namespace testing;
using persistence::SaveManager;

// In seconds, as RestartAfter takes them: Day / 2 is 43200, and Day + 1 is 86401, just past a full
// day.
constexpr double Day = 86400;

/// Three days of 10, 20 and 30 coins on a ladder that costs nothing, behind a popup graph that opens the popup by
/// itself, with the collect button in the lower half of the screen.
class StickyFactorTest : public EngineTest {
protected:
    // Runs again on Restart, so a test that sets _rewards and then calls RestartAfter gets its own
    // ladder; SetUp has by then launched once with the default one.
    void Configure(EngineOptions& options) override {
        options.assetFolders.push_back(SourceFolder() / "assets");
        WriteAsset("Currencies/Gold", R"({"type": "Currency", "StartCount": 0})");
        // Three products make three days, while rungs are counted separately. A new player stands
        // on rung 0, which pays nothing; rung 1 pays 10 and rung 2 pays 20. As the third purchase
        // repeats the top rung, the days pay 10, 20 and 20, a total of 50.
        WriteAsset("Shop/Daily", !_rewards.empty()
                                     ? _rewards
                                     : R"({"type": "ShopItem", "IsUpgradable": true, "Products": [{}, {}, {}],
            "Upgrades": [
              {"_price": {"type": "Free"}, "_reward": {"type": "RewardUpgrade"}},
              {"_price": {"type": "Free"}, "_reward": {"type": "RewardUpgrade", "_reward": {"type": "CurrencyReward", "Сurrency": "Currencies/Gold", "Count": 10}}},
              {"_price": {"type": "Free"}, "_reward": {"type": "RewardUpgrade", "_reward": {"type": "CurrencyReward", "Сurrency": "Currencies/Gold", "Count": 20}}}]})");
        WriteAsset("Configs/StickyFactorConfig", R"({"type": "StickyFactorConfig", "Rewards": "Shop/Daily"})");
        std::string views;
        // The first placeholder is the separator, empty for day 0 and a comma after that, so the
        // joined list stays valid JSON. Both marks start inactive, so an active one has been
        // switched on while the popup ran.
        for (int day = 0; day < 3; ++day) {
            views += fmt::format(R"({}{{"name": "Day{}", "components": [{{"type": "DailyRewardView",
                "_dayText": "Label#Text", "_rewardText": "Amount#Text", "_earnedToggle": "Mark", "_todayMark": "Today"}}],
                "children": [{{"name": "Label", "components": [{{"type": "Text"}}]}},
                             {{"name": "Amount", "components": [{{"type": "Text"}}]}},
                             {{"name": "Mark", "active": false}}, {{"name": "Today", "active": false}}]}})",
                                 day ? ", " : "", day);
        }
        // The day views fill the bare {} at the head of the children. The button sends its click
        // to its parent, which holds the StickyFactorPopup, so names and nesting must match the
        // reference strings here and the paths the helpers walk.
        WriteAsset("Templates/Test/Daily", fmt::format(R"({{"name": "Daily", "components": [
            {{"type": "AnchoredRect", "anchors": [0.1, 0.1, 0.9, 0.9]}}, {{"type": "Image"}},
            {{"type": "CanvasGroup", "alpha": 0}},
            {{"type": "StickyFactorPopup", "_root": {{"type": "CanvasGroupRoot", "_canvasGroup": "#CanvasGroup"}},
              "_dailyRewardViews": ["Day0#DailyRewardView", "Day1#DailyRewardView", "Day2#DailyRewardView"],
              "_collectText": "Collect/Label#Text", "_collectTextBg": "Collect#Image"}}],
            "children": [{},
              {{"name": "Collect", "components": [{{"type": "AnchoredRect", "anchors": [0.2, 0.1, 0.8, 0.3]}},
                {{"type": "Image"}}, {{"type": "Button", "Clicked": [{{"target": "..", "operation": "CollectButton"}}]}}],
               "children": [{{"name": "Label", "components": [{{"type": "Text"}}]}}]}}]}})",
                                                       views));
        WriteAsset("Configs/PopupsConfig", R"({"type": "PopupsConfig", "popups": ["Templates/Test/Daily"],
            "PopupsBackground": "Templates/UI/PopupBackground"})");
        // Both outcomes, closed or not opened, end at Rest, which has no way out, so one launch
        // offers the popup at most once.
        WriteAsset("Graphs/Daily", R"({"type": "PopupsGraph", "nodes": [
            {"type": "StartupSceneNode", "name": "Start", "connections": {"Output": [{"node": "Daily"}]}},
            {"type": "AutoOpenPopup", "name": "Daily", "PopupTemplate": "Templates/Test/Daily",
             "connections": {"OnClose": [{"node": "Rest"}], "DontAutoOpened": [{"node": "Rest"}]}},
            {"type": "CustomEventInvokerState", "name": "Rest", "EventKey": "DailyChecked"}]})");
    }

    void Install(Engine&, TypeRegistry& types) override {
        persistence::RegisterTypes(types);
        presentation::RegisterTypes(types);
        meta::RegisterTypes(types);
        session::RegisterTypes(types);
        RegisterTypes(types);
    }

    void SetUp() override {
        EngineTest::SetUp();
        Launch();
    }

    /// What the game does at each start: a screen, and the graph that may open the popup.
    void Launch() {
        // The canvas is spawned before the graph because the graph opens its popup under Popups.
        // Step lets the graph start, and the 0.3 seconds give the popup, whose canvas group starts
        // at alpha 0, time to appear before a test taps it.
        Screen::Get().Resize({400, 800});
        session::RuntimeDispatcher::CreateUpdater();
        Spawn(R"({"name": "Canvas", "components": [{"type": "Canvas"},
            {"type": "BaseScreen", "popupsParentToScale": "Popups"}], "children": [{"name": "Popups"}]})");
        Spawn(R"({"name": "Graph", "components": [{"type": "UIGraphExecutor", "UIGraph": "Graphs/Daily"}]})");
        Step();
        RunFor(0.3);
    }

    /// The rewards item that the next start reads, in place of the three days.
    std::string _rewards;

    // The clock moves between Restart and Launch, so the new popup graph starts with the gap
    // already in place. Passing 0 restarts at the same moment, which is enough to load a changed
    // _rewards.
    void RestartAfter(double seconds) {
        Restart();
        _clock->Advance(seconds);
        Launch();
    }

    static Handle<StickyFactorPopup> Popup() { return World::Get().Find<StickyFactorPopup>(); }

    static int Gold() { return Assets::Get().Load<meta::Currency>("Currencies/Gold").Count(); }

    static std::string Button() {
        return World::Get()
            .FindRoot("Canvas")
            ->FindChild("Popups")
            ->FindChild("Daily")
            ->FindChild("Collect")
            ->FindChild("Label")
            ->Require<Text>()
            .GetText();
    }

    // Results are compared by position, so the tests rely on FindAll giving the views in the order
    // Day0, Day1, Day2.
    std::vector<bool> Marks() const {
        std::vector<bool> marks;
        for (const auto& view : World::Get().FindAll<DailyRewardView>()) {
            marks.push_back(view->IsEarned());
        }
        return marks;
    }

    /// Which day is marked as the one to collect now, by its mark's object.
    static std::vector<bool> Todays() {
        std::vector<bool> todays;
        for (const auto& view : World::Get().FindAll<DailyRewardView>()) {
            todays.push_back(view->Owner().FindChild("Today")->IsActive());
        }
        return todays;
    }

    /// What each day view says it pays.
    static std::vector<std::string> Amounts() {
        std::vector<std::string> amounts;
        for (const auto& view : World::Get().FindAll<DailyRewardView>()) {
            amounts.push_back(view->Owner().FindChild("Amount")->Require<Text>().GetText());
        }
        return amounts;
    }
    /// The collect button, then time for the popup to react.
    void TapCollect() {
        // On the 400 by 800 screen the popup spans x 40 to 360 and y 80 to 720, which puts the
        // button at x 104 to 296 and y 144 to 272, around this point. A change to the screen size
        // or the anchors can move it away from the tap.
        Tap({200, 200});
        RunFor(0.3);
    }
};

TEST_F(StickyFactorTest, AFirstRunFindsARewardWaitingAndTheButtonOffersIt) {
    ASSERT_TRUE(Popup()) << "opened by itself";
    EXPECT_EQ(Button(), "collect!");
    const auto& background = World::Get()
                                 .FindRoot("Canvas")
                                 ->FindChild("Popups")
                                 ->FindChild("Daily")
                                 ->FindChild("Collect")
                                 ->Require<Image>();
    EXPECT_EQ(background.GetColor(), Color(1, 0.92156863f, 0.015686275f, 1));
    const auto views = World::Get().FindAll<DailyRewardView>();
    ASSERT_EQ(views.size(), 3);
    EXPECT_EQ(views[0]->Owner().FindChild("Label")->Require<Text>().GetText(), "day 1");
    // Seen from rung r, view i shows rung min(r + 1 + i, 2). At r = 0 that is rungs 1, 2 and 2,
    // hence 10, 20 and 20.
    EXPECT_EQ(views[0]->Owner().FindChild("Amount")->Require<Text>().GetText(), "10");
    EXPECT_EQ(views[1]->Owner().FindChild("Amount")->Require<Text>().GetText(), "20");
    EXPECT_EQ(views[2]->Owner().FindChild("Amount")->Require<Text>().GetText(), "20")
        << "the last day buys the top rung again";
    EXPECT_THAT(Marks(), ElementsAre(false, false, false));
}

TEST_F(StickyFactorTest, DayAfterDayTheRewardIsCollectedOnceAndTheRunStartsAgain) {
    // Day 1: collect, then close.
    EXPECT_THAT(Todays(), ElementsAre(true, false, false));
    TapCollect();
    EXPECT_THAT(Todays(), ElementsAre(false, false, false)) << "nothing more waits today";
    EXPECT_EQ(Gold(), 10);
    EXPECT_EQ(Button(), "close");
    EXPECT_THAT(Marks(), ElementsAre(true, false, false));
    // The saved number is the rung reached: the first purchase moved it from 0 to 1. The default
    // of -1 keeps a missing key from passing.
    EXPECT_EQ(SaveManager::Load<int>("shop.Daily.Upgrades", -1), 1);
    TapCollect();
    // The tap before this one closes the popup, so this one lands where the button was and must
    // not pay again.
    TapCollect();
    EXPECT_FALSE(Popup());
    EXPECT_EQ(Gold(), 10);

    // The same day, later: nothing waits and nothing opens.
    RestartAfter(Day / 2);
    EXPECT_FALSE(Popup());

    // Day 2, after three days away: one reward waits, not three.
    RestartAfter(3 * Day);
    ASSERT_TRUE(Popup());
    EXPECT_THAT(Marks(), ElementsAre(true, false, false));
    EXPECT_THAT(Todays(), ElementsAre(false, true, false));
    TapCollect();
    EXPECT_EQ(Gold(), 30);
    EXPECT_THAT(Marks(), ElementsAre(true, true, false));
    TapCollect();
    EXPECT_FALSE(Popup());
    EXPECT_FALSE(StickyFactorPopup::CanShow());

    // Day 3: the top rung, bought again.
    RestartAfter(Day + 1);
    TapCollect();
    EXPECT_EQ(Gold(), 50);
    EXPECT_THAT(Marks(), ElementsAre(true, true, true));
    EXPECT_EQ(SaveManager::Load<int>("Meta.Daily.LEarnCount", -1), 3);

    // Day 4: the marks start again, and the top rung pays once more, as every day of this run says.
    RestartAfter(Day + 1);
    ASSERT_TRUE(Popup());
    EXPECT_THAT(Marks(), ElementsAre(false, false, false));
    // The ladder is still on rung 2, so min(2 + 1 + i, 2) is 2 for the three views: the marks
    // start over but the amounts do not.
    EXPECT_THAT(Amounts(), ElementsAre("20", "20", "20"));
    TapCollect();
    EXPECT_EQ(Gold(), 70);
    EXPECT_THAT(Marks(), ElementsAre(true, true, true));
}

TEST_F(StickyFactorTest, ASavedCountOfDaysBelowZeroReadsAsNoneCollected) {
    // Used as it stands, this count would give a negative day index; read as 0, it leaves day 1 as
    // the one to collect.
    SaveManager::Save<int>("Meta.Daily.LEarnCount", INT_MIN);
    RestartAfter(Day + 1);
    ASSERT_TRUE(Popup());
    EXPECT_THAT(Marks(), ElementsAre(false, false, false));
    EXPECT_THAT(Todays(), ElementsAre(true, false, false));
}

// The next rung costs 5 gold and the player has 0, so the purchase is refused. Day count, marks
// and button must then stay as they were, or the player would lose a day without a reward.
TEST_F(StickyFactorTest, APurchaseThatFailsSpendsNoDay) {
    // A price the player cannot pay.
    _rewards = (R"({"type": "ShopItem", "IsUpgradable": true, "Products": [{}, {}, {}],
        "Upgrades": [{"_price": {"type": "Free"}, "_reward": {"type": "RewardUpgrade"}},
          {"_price": {"type": "CurrencyPrice", "Currency": "Currencies/Gold", "Count": 5},
           "_reward": {"type": "RewardUpgrade"}},
          {"_price": {"type": "Free"}, "_reward": {"type": "RewardUpgrade"}}]})");
    RestartAfter(0);
    ASSERT_TRUE(Popup());
    TapCollect();
    EXPECT_EQ(Button(), "collect!");
    EXPECT_TRUE(StickyFactorPopup::CanEarn());
    EXPECT_EQ(SaveManager::Load<int>("Meta.Daily.LEarnCount", 0), 0);
    EXPECT_THAT(Marks(), ElementsAre(false, false, false));
}

// Four products and two rungs give 4 days in the message, so the day count comes from Products and
// not from Upgrades. The template has three views, one too few.
TEST_F(StickyFactorTest, TooFewDayViewsIsAnError) {
    _rewards = (R"({"type": "ShopItem", "IsUpgradable": true, "Products": [{}, {}, {}, {}],
        "Upgrades": [{"_price": {"type": "Free"}, "_reward": {"type": "RewardUpgrade"}}, {"_price": {"type": "Free"}, "_reward": {"type": "RewardUpgrade"}}]})");
    RestartAfter(0);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("3 day views for 4 days")));
}

} // namespace
} // namespace fennick::ui
