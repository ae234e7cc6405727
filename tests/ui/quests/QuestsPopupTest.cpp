/*
 * Drives the quest popup inside a running engine: the fixture spawns a screen whose button opens
 * the popup, then reads names, progress and times back from the scene and quest records from
 * QuestManager. The first fixture uses the game's own assets; the one derived from it writes small
 * quests and sets, then restarts to play with them. A restart keeps the storage but needs a new
 * screen, so Begin follows it and renews the stored handles. Updates come with simulated time, so
 * tests run the engine on before they read a result.
 */
#include "ui/quests/QuestsPopup.h"

#include "engine/canvas/AnchoredRect.h"
#include "engine/data/Assets.h"
#include "engine/device/Screen.h"
#include "engine/scene/World.h"
#include "events/EventsTypes.h"
#include "meta/MetaTypes.h"
#include "meta/economic/currencies/Currency.h"
#include "meta/quests/QuestManager.h"
#include "meta/quests/RealTimeTimer.h"
#include "persistence/PersistenceTypes.h"
#include "persistence/analytics/VariableTracker.h"
#include "presentation/PresentationTypes.h"
#include "session/SessionTypes.h"
#include "support/EngineTest.h"
#include "ui/UiTypes.h"
#include "ui/popups/BaseScreen.h"
#include "ui/quests/QuestPresentor.h"
#include "ui/quests/QuestProgressBar.h"
#include "ui/quests/QuestsSection.h"
#include "ui/quests/QuestsSectionHeader.h"

namespace fennick::ui {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using meta::QuestManager;

/// The game's quest popup, quests and configuration, opened on a screen of its own.
class QuestsPopupTest : public EngineTest {
protected:
    void Configure(EngineOptions& options) override { options.assetFolders.push_back(SourceFolder() / "assets"); }

    // The JSON here refers to types by name, so the modules that own them are registered first.
    // The unqualified call adds the types of the surrounding ui namespace.
    void Install(Engine& engine, TypeRegistry& types) override {
        events::RegisterTypes(types);
        persistence::RegisterTypes(types);
        presentation::RegisterTypes(types);
        meta::RegisterTypes(types);
        session::RegisterTypes(types);
        RegisterTypes(types);
        meta::AddLoadHooks(engine);
    }

    // The config is written before Begin, so that it is in place when the screen that opens popups
    // is spawned.
    void SetUp() override {
        EngineTest::SetUp();
        WriteAsset("Configs/PopupsConfig", R"({"type": "PopupsConfig", "popups": ["Templates/UI/QuestsPopup"],
            "PopupsBackground": "Templates/UI/PopupBackground"})");
        Begin();
    }

    /// A screen, and coins followed as the game follows them.
    void Begin() {
        Screen::Get().Resize({360, 640});
        // The game's quests button, wired as on the base.
        SceneObject& canvas = Spawn(R"({"name": "Screen", "components": [{"type": "Canvas"},
            {"type": "BaseScreen", "popupsParentToScale": "Popups"}],
            "children": [{"name": "Quests", "template": "Templates/UI/QuestsButton", "components": [{"type": "Button",
                "Clicked": [{"target": "/#BaseScreen", "operation": "OpenPopup", "argument": "QuestsPopup"}]}]},
                {"name": "Popups"}]})");
        _screen = canvas.Require<BaseScreen>();
        _button = canvas.FindChild("Quests");
        Spawn(R"({"components": [{"type": "CurrencyTracker", "KeyPrefix": "Currency.",
            "Currencies": [{"Currency": "Currencies/Coins"}]}]})");
        Step();
    }

    // What the storage holds is carried over, which is how a set drawn before the restart can
    // still be there after it.
    void RestartGame() {
        Restart();
        Begin();
    }

    // The count is checked with EXPECT because an ASSERT cannot be used in a function that returns
    // a value; if nothing opened, the caller gets an empty handle.
    Handle<QuestsPopup> Open() {
        TapOn(*_button);
        RunFor(0.5);
        const auto& open = _screen->CurrentPopupsP();
        EXPECT_THAT(open, SizeIs(1));
        return open.empty() ? nullptr : open.back().As<QuestsPopup>();
    }

    static meta::Currency& Coins() { return Assets::Get().Load<meta::Currency>("Currencies/Coins"); }

    static SceneObject& Section(const QuestsPopup& popup, std::string_view name) {
        return *popup.Owner().FindChild("Panel")->FindChild(name);
    }

    /// The shown slots of a section: each quest's name and its progress text.
    static std::vector<std::pair<std::string, std::string>> Shown(const QuestsPopup& popup, std::string_view name) {
        std::vector<std::pair<std::string, std::string>> shown;
        SceneObject& section = Section(popup, name);
        for (int index = 0; index < section.ChildCount(); ++index) {
            SceneObject& slot = section.Child(index);
            // The header is a child of the section too, and the prefix keeps it out.
            if (slot.Name().starts_with("Slot") && slot.IsActive()) {
                shown.emplace_back(slot.FindChild("Name")->Require<Text>().GetText(),
                                   slot.FindChild("Bar")->FindChild("Label")->Require<Text>().GetText());
            }
        }
        return shown;
    }

    // Picks records by the start of their asset name, so "Weekly" gives the weekly quests. Two
    // results are equal only if as many quests have the same start times in the same order.
    static std::vector<std::uint64_t> StartTimes(std::string_view prefix) {
        std::vector<std::uint64_t> times;
        for (const auto& record : QuestManager::QuestsData()) {
            if (record->ScriptableName.starts_with(prefix)) {
                times.push_back(record->StartTime);
            }
        }
        return times;
    }

    // Aims at the centre of the rectangle without asking whether the object is active, so a hidden
    // slot can be tapped at too. If the centre has no screen point, the assertion ends this
    // helper, not the calling test.
    void TapOn(const SceneObject& object) {
        const AnchoredRect& rect = object.Require<AnchoredRect>();
        const std::optional<Vector2> point = rect.ToScreen(rect.Area().Center());
        ASSERT_TRUE(point);
        Tap(*point);
        Step();
    }

    /// The shown slot of that quest.
    static Handle<SceneObject> SlotOf(const QuestsPopup& popup, std::string_view section, std::string_view title) {
        SceneObject& parent = Section(popup, section);
        for (int index = 0; index < parent.ChildCount(); ++index) {
            SceneObject& slot = parent.Child(index);
            // A child without a Name is passed over before its text is read. If no title matches,
            // the empty handle tells the test that the quest is no longer shown.
            if (slot.IsActive() && slot.FindChild("Name") &&
                slot.FindChild("Name")->Require<Text>().GetText() == title) {
                return slot;
            }
        }
        return nullptr;
    }

    Handle<BaseScreen> _screen;
    Handle<SceneObject> _button;
};

TEST_F(QuestsPopupTest, AQuestIsFinishedAndCollectedWithATapAndTheWeekRollsOverAcrossARestart) {
    Handle<QuestsPopup> popup = Open();
    // The first opening draws both sets: three of the four daily quests and two of the three weekly ones.
    ASSERT_THAT(Shown(*popup, "Daily"), SizeIs(3));
    ASSERT_THAT(Shown(*popup, "Weekly"), SizeIs(2));
    EXPECT_EQ(Section(*popup, "Weekly").FindChild("Header")->FindChild("Time")->Require<Text>().GetText(),
              "168h 0m left");
    // Kept to tell later whether the set is still the same: one that survives a restart keeps its
    // start times, a redrawn one gets later ones.
    const std::vector<std::uint64_t> weeklyStart = StartTimes("Weekly");

    // Earn coins until every earning quest is done, as battles would.
    std::vector<std::string> earning;
    // The draw leaves out one daily quest, so the test asks the popup which earning quests it got.
    // There must be one, as earning[0] is read below.
    for (const auto& [title, progress] : Shown(*popup, "Daily")) {
        if (title.starts_with("Earn")) {
            earning.push_back(title);
        }
    }
    ASSERT_THAT(earning, Not(IsEmpty()));
    // Raised by an amount rather than set to a fixed count, so the coins held at the start do not
    // matter. The second that follows gives the quests an update in which to notice.
    Coins().SetCount(Coins().Count() + 150);
    RunFor(1);
    const Handle<SceneObject> done = SlotOf(*popup, "Daily", earning[0]);
    ASSERT_TRUE(done);
    EXPECT_EQ(done->FindChild("Bar")->FindChild("Label")->Require<Text>().GetText(), "Collect!");
    EXPECT_TRUE(done->FindChild("Done")->IsActive());
    EXPECT_FLOAT_EQ(done->FindChild("Bar")->FindChild("Fill")->Require<Image>().FillAmount(), 1);

    const int before = Coins().Count();
    // The reward depends on which earning quest is shown first: 20 coins for "Earn 60 coins", 50
    // for another.
    const int reward = earning[0] == "Earn 60 coins" ? 20 : 50;
    TapOn(*done);
    EXPECT_EQ(Coins().Count(), before + reward);
    // Looked up again by title and not through the old handle, since the quests that remain move
    // up and may now use the same slot object.
    EXPECT_FALSE(SlotOf(*popup, "Daily", earning[0]));
    EXPECT_THAT(Shown(*popup, "Daily"), SizeIs(2));
    // The emptied slot is hidden; a second tap where it was gives nothing.
    TapOn(Section(*popup, "Daily").Child(1 + static_cast<int>(Shown(*popup, "Daily").size())));
    EXPECT_EQ(Coins().Count(), before + reward);

    // Six days on, after a restart: a new day's set, the same week's.
    RestartGame();
    // Six days end the daily period but not the weekly one. Of 168 hours 144 are gone, and the
    // moments played before the restart take a little more, which leaves just under 24 hours.
    _clock->Advance(6 * 24 * 3600.0);
    popup = Open();
    EXPECT_THAT(Shown(*popup, "Daily"), SizeIs(3));
    EXPECT_EQ(StartTimes("Weekly"), weeklyStart);
    EXPECT_EQ(Section(*popup, "Weekly").FindChild("Header")->FindChild("Time")->Require<Text>().GetText(),
              "23h 59m left");

    // A seventh day on, the weekly set is drawn again, without the rewards of what it held.
    popup->Close();
    RunFor(1);
    RestartGame();
    // The extra second carries the clock clearly past the end of the seventh day.
    _clock->Advance(24 * 3600.0 + 1);
    const int beforeWeek = Coins().Count();
    popup = Open();
    EXPECT_THAT(Shown(*popup, "Weekly"), SizeIs(2));
    const std::vector<std::uint64_t> newWeek = StartTimes("Weekly");
    ASSERT_THAT(newWeek, SizeIs(2));
    EXPECT_GT(newWeek[0], weeklyStart[0]);
    // Both quests of a set come from one draw and share its start time.
    EXPECT_EQ(newWeek[0], newWeek[1]);
    EXPECT_EQ(Coins().Count(), beforeWeek);
}

/// The same popup over quests and sets of the test's own.
class QuestsSectionTest : public QuestsPopupTest {
protected:
    /// A quest on "Kills", never running out.
    void WriteQuest(std::string_view name, std::string_view completion, bool hasReward = true) {
        // Doubled braces are literal ones in a format string. The completion is inserted as it
        // stands, so it must be a whole JSON object; without a reward the field is left out
        // altogether.
        WriteAsset(fmt::format("Quests/{}", name),
                   fmt::format(R"({{"type": "Quest", "HeaderName": "{}", "AttachedVariable": {{"Key": "Kills"}},
                        "CompletionType": {}, {} "LifeTime": {{"type": "Infinity"}}}})",
                               name, completion,
                               hasReward ? R"("Reward": {"type": "CurrencyReward", "Сurrency": "Currencies/Coins",
                                   "Count": 7},)"
                                         : ""));
    }

    // Defines a daily set and no weekly one. The first argument is a list of quoted asset names,
    // and the default period is one day in seconds. SetUp has already begun a game by then, so a
    // restart has to follow. Updates are a second apart, so RunFor(1) spans one.
    void WriteSets(std::string_view daily, int dailyCount, int period = 86400) {
        WriteAsset("Configs/QuestsConfig", fmt::format(R"({{"type": "QuestsConfig", "UpdateQuestsTime": 1,
                        "DailyQuests": {{"Quests": [{}], "AddedQuestCount": {}, "RefusedTimeSeconds": {}}}}})",
                                                       daily, dailyCount, period));
    }
};

TEST_F(QuestsSectionTest, AShortPoolIsDrawnWholeWithAWarningAndLeavesASlotEmpty) {
    WriteQuest("A", R"({"type": "GetScore", "_targetScore": 10})");
    WriteQuest("B", R"({"type": "GetScore", "_targetScore": 10})");
    // The pool holds two quests. Asking for three draws both and warns once; asking for two draws
    // both without a warning, so the two rounds look the same on the screen.
    for (const int count : {3, 2}) {
        SCOPED_TRACE(count);
        // A new storage drops what the round before saved, so this round draws its own set.
        _storage = std::make_shared<MemoryStorage>();
        WriteSets(R"("Quests/A", "Quests/B")", count);
        RestartGame();
        Handle<QuestsPopup> popup = Open();
        EXPECT_THAT(Shown(*popup, "Daily"), UnorderedElementsAre(Pair("A", "0/10"), Pair("B", "0/10")));
        EXPECT_FALSE(Section(*popup, "Daily").FindChild("Slot2")->IsActive());
        EXPECT_TRUE(Section(*popup, "Daily").Require<QuestsSection>().IsAnyQuestReceived());
        const std::vector<std::string> messages = TakeMessages();
        // The message says that the array holds fewer quests than are to be added.
        EXPECT_EQ(std::ranges::count(messages, "массив квестов меньше чем количество добавляемых квестов"),
                  count == 3 ? 1 : 0);
    }
}

TEST_F(QuestsSectionTest, TheBarIsFullExactlyWhenTheQuestIsCompleteAndAQuestWithoutARewardIsCollected) {
    WriteQuest("Best", R"({"type": "MaxScore", "_targetScore": 10, "_isAttachedToStartScore": true})", false);
    WriteSets(R"("Quests/Best")", 1);
    // Set before the quest is drawn, because its target counts from the value at that moment: 30 +
    // 10 = 40, so the bar starts at 30 / 40 = 0.75.
    persistence::VariableTracker::UpdateValue("Kills", 30);
    RestartGame();
    Handle<QuestsPopup> popup = Open();
    SceneObject& slot = *Section(*popup, "Daily").FindChild("Slot0");
    const auto fill = [&] { return slot.FindChild("Bar")->FindChild("Fill")->Require<Image>().FillAmount(); };
    EXPECT_THAT(Shown(*popup, "Daily"), ElementsAre(Pair("Best", "30/40")));
    EXPECT_FLOAT_EQ(fill(), 0.75f);

    persistence::VariableTracker::UpdateValue("Kills", 39);
    RunFor(1);
    EXPECT_THAT(Shown(*popup, "Daily"), ElementsAre(Pair("Best", "39/40")));
    // 39 / 40 is 0.975, nearly full but not complete, so the tap below must leave the record in
    // place.
    EXPECT_LT(fill(), 1);
    TapOn(slot);
    EXPECT_THAT(QuestManager::QuestsData(), SizeIs(1));

    persistence::VariableTracker::UpdateValue("Kills", 40);
    RunFor(1);
    EXPECT_THAT(Shown(*popup, "Daily"), ElementsAre(Pair("Best", "Collect!")));
    EXPECT_FLOAT_EQ(fill(), 1);
    EXPECT_TRUE(slot.FindChild("Done")->IsActive());
    const int coins = Coins().Count();
    // Collecting removes the record and hides the slot even when there is no reward to pay.
    TapOn(slot);
    EXPECT_THAT(QuestManager::QuestsData(), IsEmpty());
    EXPECT_THAT(Shown(*popup, "Daily"), IsEmpty());
    EXPECT_EQ(Coins().Count(), coins);
}

TEST_F(QuestsSectionTest, ARefreshPeriodOfZeroDrawsOnceForEachUpdate) {
    WriteQuest("A", R"({"type": "GetScore", "_targetScore": 10})");
    WriteQuest("B", R"({"type": "GetScore", "_targetScore": 10})");
    WriteSets(R"("Quests/A", "Quests/B")", 2, 0);
    RestartGame();
    // Time passes while each quest is given, as on a real device.
    int given = 0;
    // Added before the popup opens, so the first draw is counted. Moving the clock inside the
    // handler makes the zero period run out again while the set is being given; the draw must
    // still stop at two quests.
    QuestManager::QuestReceived().Add([&](meta::QuestData&) {
        ++given;
        _clock->Advance(0.001);
    });
    Handle<QuestsPopup> popup = Open();
    EXPECT_EQ(given, 2);
    EXPECT_THAT(Shown(*popup, "Daily"), SizeIs(2));
    RunFor(1); // a tick: the period has passed again
    EXPECT_EQ(given, 4);
}

TEST_F(QuestsSectionTest, ProgressAndTimeAreWrittenInTheirFormats) {
    SceneObject& object = Spawn(R"({"components": [{"type": "Canvas"}], "children": [
        {"name": "Bar", "components": [{"type": "QuestProgressBar", "_progressText": "Label", "_completed": "Done",
            "_filling": "Fill"}],
         "children": [{"name": "Label", "components": [{"type": "Text"}]}, {"name": "Done"},
            {"name": "Fill", "components": [{"type": "Image"}]}]},
        {"name": "Header", "components": [{"type": "QuestsSectionHeader", "_time": "Time"}],
         "children": [{"name": "Time", "components": [{"type": "Text"}]}]}]})");
    SceneObject& bar = *object.FindChild("Bar");
    struct Case {
        int current, target;
        std::string text;
        float fill;
        bool isCompleted;
    };
    // Completion means that current has reached target, which settles the cases where a ratio
    // would divide by zero: 0 of 0 is done and full, -2 of 0 is not done and empty.
    for (const Case& test : std::vector<Case>{{3, 10, "3/10", 0.3f, false},
                                              {10, 10, "Collect!", 1, true},
                                              {0, 0, "Collect!", 1, true},
                                              {-2, 0, "-2/0", 0, false}}) {
        SCOPED_TRACE(test.text);
        bar.Require<QuestProgressBar>().UpdateView(test.current, test.target);
        EXPECT_EQ(bar.FindChild("Label")->Require<Text>().GetText(), test.text);
        EXPECT_FLOAT_EQ(bar.FindChild("Fill")->Require<Image>().FillAmount(), test.fill);
        EXPECT_EQ(bar.FindChild("Done")->IsActive(), test.isCompleted);
    }

    // Hours are not folded into days, minutes are not padded and the 30 seconds are dropped, which
    // gives 26:5.
    meta::RealTimeTimer timer("Meta.Test", 26 * 3600 + 5 * 60 + 30);
    timer.ResetTimerToNow();
    object.FindChild("Header")->Require<QuestsSectionHeader>().SectionUpdate(timer, false);
    EXPECT_EQ(object.FindChild("Header")->FindChild("Time")->Require<Text>().GetText(), "26:5");
}

} // namespace
} // namespace fennick::ui
