/*
 * Checks the life of a quest, from GiveQuest through progress and time to its timeout or removal,
 * along with the saved records that carry it over a restart. The fixture writes quest assets that
 * follow the "Kills" variable, and most tests call QuestManager::Tick by hand while moving a
 * simulated clock. In-game quests count the seconds passed to Tick, and real-time quests count
 * what the clock gained since the last tick. After Restart the manager reads its list from the
 * storage again, while listeners have to be added anew. The last two tests cover a stand-alone
 * timer and the component that does the ticking in the game.
 */
#include "meta/quests/QuestManager.h"

#include "../MetaTest.h"
#include "engine/Engine.h"
#include "engine/scene/World.h"
#include "meta/economic/currencies/Currency.h"
#include "meta/quests/QuestTicks.h"
#include "meta/quests/QuestsConfig.h"
#include "meta/quests/QuestsUpdater.h"
#include "meta/quests/RealTimeTimer.h"
#include "persistence/analytics/VariableTracker.h"

namespace fennick::meta {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using persistence::VariableData;
using persistence::VariableTracker;

/// The simulated clock's start, 2025-01-06 12:00 UTC, in ticks since the year 1.
constexpr std::uint64_t StartTicks = 638'717'616'000'000'000;

class QuestManagerTest : public MetaTest {
protected:
    // The Gold currency is the one that the quests' rewards point to. The interval of 1 second
    // matters to the updater's test, since the others tick directly.
    void SetUp() override {
        MetaTest::SetUp();
        WriteAsset("Configs/QuestsConfig", R"({"type": "QuestsConfig", "UpdateQuestsTime": 1})");
        WriteAsset("Currencies/Gold", R"({"type": "Currency", "StartCount": 0})");
    }

    void Install(Engine& engine, TypeRegistry& types) override {
        MetaTest::Install(engine, types);
        // Install runs again on Restart, so a test that wants the hooks sets the flag and then
        // restarts. The flag is off by default, which leaves the ticking to the tests.
        if (_withHooks) {
            AddLoadHooks(engine);
        }
    }

    /// A quest at "Quests/<name>" that gains `target` on "Kills" and lives as `lifeTime` says.
    void WriteQuest(std::string_view name, std::string_view lifeTime, std::string_view completion = {}) {
        // Both `lifeTime` and `completion` are inserted as raw JSON objects. An empty completion
        // means a score of 10 to reach.
        WriteAsset(fmt::format("Quests/{}", name),
                   fmt::format(R"({{"type": "Quest", "HeaderName": "{}", "AttachedVariable": {{"Key": "Kills"}},
                        "CompletionType": {},
                        "Reward": {{"type": "CurrencyReward", "Сurrency": "Currencies/Gold", "Count": 5}},
                        "LifeTime": {}}})",
                               name, completion.empty() ? R"({"type": "GetScore", "_targetScore": 10})" : completion,
                               lifeTime));
    }

    static Asset<Quest> QuestAt(std::string_view name) {
        return Assets::Get().Find<Quest>(fmt::format("Quests/{}", name));
    }

    // Names come in list order, which is the order of giving, so the tests can check positions as
    // well as membership.
    static std::vector<std::string> Running() {
        std::vector<std::string> names;
        for (const auto& record : QuestManager::QuestsData()) {
            names.push_back(record->ScriptableName);
        }
        return names;
    }

    // A frame runs before the storage is read, so that saves made just before have reached it. A
    // missing key gives an empty string, and a value of another type is turned into text, so a
    // stored count of 1 reads as "1".
    std::string StoredText(const std::string& key) {
        Step();
        const StoredEntries entries = _storage->ReadAll();
        const auto found = entries.find(key);
        if (found == entries.end()) {
            return {};
        }
        return std::visit([](const auto& value) { return fmt::format("{}", value); }, found->second);
    }

    bool _withHooks = false;
};

TEST_F(QuestManagerTest, CompletionTypesMeasureTheVariableSinceTheQuestWasGiven) {
    // `before` and `after` are changes added to "Kills" ahead of and following the giving of the
    // quest; they are not values of the variable.
    struct Case {
        std::string completion;
        bool isFloat;
        std::vector<float> before, after;
        float startValue, value, progress, endValue;
    };
    // GetScore adds up changes in one direction after the quest is given: after -3 and +1, the
    // negative form has 3 of 4, or 0.75. MaxScore looks at the variable itself. Attached to a
    // start of 30, it goes to 20 and then 35, so the value is 35 - 30 = 5 of 10 and the end is 40.
    // Unattached, it is 35 of 70. The last row reaches its target exactly, which counts as
    // completed.
    const std::vector<Case> cases = {
        {R"({"type": "GetScore", "_targetScore": 20})", false, {5}, {12}, 0, 12, 0.6f, 20},
        {R"({"type": "GetScore", "_targetScore": 20})", true, {5}, {12}, 0, 12, 0.6f, 20},
        {R"({"type": "GetScore", "IsPositiveOrNegative": false, "_targetScore": 4})",
         false,
         {10, -2},
         {-3, 1},
         0,
         3,
         0.75f,
         4},
        {R"({"type": "MaxScore", "_targetScore": 10, "_isAttachedToStartScore": true})",
         false,
         {30},
         {-10, 15},
         30,
         5,
         0.5f,
         40},
        {R"({"type": "MaxScore", "_targetScore": 70})", false, {30}, {5}, 0, 35, 0.5f, 70},
        {R"({"type": "GetScore", "_targetScore": 3})", false, {}, {3}, 0, 3, 1, 3},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.completion + (test.isFloat ? " float" : " int"));
        // Fresh storage followed by a restart clears "Kills" and the running quests of the former
        // row; a restart alone would load them again.
        _storage = std::make_shared<MemoryStorage>();
        Restart();
        WriteQuest("Measure", R"({"type": "Infinity"})", test.completion);
        auto change = [&](const std::vector<float>& steps) {
            for (float by : steps) {
                // The two overloads keep separate int and float values, so the same numbers are
                // run through each kind.
                test.isFloat ? VariableTracker::AddValue("Kills", by)
                             : VariableTracker::AddValue("Kills", static_cast<int>(by));
            }
        };
        change(test.before);
        QuestData& record = QuestManager::GiveQuest(QuestAt("Measure"));
        change(test.after);
        EXPECT_FLOAT_EQ(record.StartValue(), test.startValue);
        EXPECT_FLOAT_EQ(record.Value(), test.value);
        EXPECT_FLOAT_EQ(record.Progress(), test.progress);
        EXPECT_FLOAT_EQ(record.EndValue(), test.endValue);
        EXPECT_EQ(record.IsCompleted(), test.progress >= 1);
        // An endless quest has no remaining time to report, which the call says by returning
        // false.
        Clock::Ticks remaining{};
        EXPECT_FALSE(record.TryGetRemainingTime(remaining));
    }
}

TEST_F(QuestManagerTest, GivingSavesTheRecordWithExactTicksAndRaisesTheEvents) {
    EXPECT_THAT([] { QuestManager::GiveQuest(nullptr); }, ThrowsMessage<ArgumentError>(StrEq("quest is null")));
    // One tick past a round time: a count that a double cannot hold.
    _clock->SetUtcNow(_clock->UtcNow() + Clock::Ticks(1));
    WriteQuest("Daily", R"({"type": "RealTime", "Seconds": 60})");
    std::vector<std::string> heard;
    QuestManager::QuestReceived().Add([&](QuestData& data) { heard.push_back("received " + data.ScriptableName); });
    QuestManager::AnyQuestDataChanged().Add([&] { heard.push_back("changed"); });
    // Auto-save is turned off, and the record is still found in the storage below, so giving a
    // quest saves it by itself.
    QuestManager::SetIsAutoSave(false);

    QuestData& record = QuestManager::GiveQuest(QuestAt("Daily"));
    EXPECT_THAT(heard, ElementsAre("received Daily", "changed"));
    EXPECT_EQ(record.StartTime, StartTicks + 1);
    // The start and the last counted moment are the same for a new real-time quest, so nothing has
    // passed yet.
    EXPECT_EQ(record.Time, StartTicks + 1);
    EXPECT_EQ(StoredText("Quests.Count"), "1");
    // Doubles of this size lie 128 apart, so a trip through one would turn the final 1 into 0. The
    // text has to show the whole integer.
    EXPECT_THAT(StoredText("Quests.0"),
                AllOf(HasSubstr(R"("ScriptableName":"Daily")"), HasSubstr(R"("StartTime":638717616000000001)"),
                      HasSubstr(R"("Time":638717616000000001)"), HasSubstr("\"StartData\"")));
    Restart();
    ASSERT_THAT(QuestManager::QuestsData(), SizeIs(1));
    EXPECT_EQ(QuestManager::QuestsData()[0]->StartTime, StartTicks + 1);
    // The loaded record is also linked back to its quest asset, which reports the restored start.
    EXPECT_EQ(QuestAt("Daily")->CountedTime()->StartTicks, StartTicks + 1);
}

TEST_F(QuestManagerTest, AnInGameTimeQuestRunsOutAfterItsSecondsOfTicksWhateverTheClockDoes) {
    WriteQuest("Short", R"({"type": "InGameTime", "Seconds": 60})");
    WriteQuest("Forever", R"({"type": "Infinity"})");
    QuestManager::GiveQuest(QuestAt("Short"));
    QuestManager::GiveQuest(QuestAt("Forever"));
    std::vector<std::string> heard;
    QuestManager::CompletionTimeOut().Add([&](QuestData& data, int index) {
        heard.push_back(fmt::format("timed out {} {}", data.ScriptableName, index));
    });
    QuestManager::QuestRemoved().Add([&](QuestData&, int) { heard.push_back("removed"); });

    // A month passes on the clock and must not touch an in-game quest, which counts just the
    // seconds given to Tick.
    _clock->SetUtcNow(_clock->UtcNow() + std::chrono::days(30));
    for (int tick = 0; tick < 85; ++tick) {
        QuestManager::Tick(0.7f); // 59.5 seconds
    }
    // Time is counted in whole seconds and the rest is carried over. After 85 ticks, 59.5 s have
    // come in and 59 are counted, so 1 s remains rather than half. The next tick brings 60.2 s,
    // and the quest runs out.
    Clock::Ticks remaining{};
    ASSERT_TRUE(QuestManager::QuestsData()[0]->TryGetRemainingTime(remaining));
    EXPECT_EQ(remaining, 1s);
    EXPECT_THAT(heard, IsEmpty());
    QuestManager::Tick(0.7f);
    // Running out raises CompletionTimeOut alone; QuestRemoved is kept for removal by a call.
    EXPECT_THAT(heard, ElementsAre("timed out Short 0"));
    EXPECT_THAT(Running(), ElementsAre("Forever"));
    EXPECT_EQ(StoredText("Quests.Count"), "1");
}

TEST_F(QuestManagerTest, RealTimeQuestsOfOneSetRunOutTogetherWhileTheGameIsClosed) {
    // The two real-time quests sit between in-game ones, so removing them must keep the neighbours
    // and their order.
    WriteQuest("A", R"({"type": "InGameTime", "Seconds": 600})");
    WriteQuest("Daily1", R"({"type": "RealTime", "Seconds": 60})");
    WriteQuest("Daily2", R"({"type": "RealTime", "Seconds": 60})");
    WriteQuest("B", R"({"type": "InGameTime", "Seconds": 600})");
    for (const char* name : {"A", "Daily1", "Daily2", "B"}) {
        QuestManager::GiveQuest(QuestAt(name));
    }
    std::vector<std::string> heard;
    QuestManager::CompletionTimeOut().Add([&](QuestData& data, int index) {
        heard.push_back(fmt::format("{} {} of {}", data.ScriptableName, index, QuestManager::QuestsData().size()));
    });
    QuestManager::Tick(1);
    Restart();
    // The 30 s pass while no tick runs, as if the game were closed, and are counted by the first
    // tick after the restart. Another 31 s after the next restart make 61, past the limit of 60.
    _clock->Advance(30);
    QuestManager::Tick(1);
    EXPECT_THAT(heard, IsEmpty());

    Restart();
    _clock->Advance(31);
    QuestManager::CompletionTimeOut().Add([&](QuestData& data, int index) {
        heard.push_back(fmt::format("{} {} of {}", data.ScriptableName, index, QuestManager::QuestsData().size()));
    });
    QuestManager::Tick(1);
    // Both timeouts are raised while the list still holds all four quests, so the indexes 1 and 2
    // fit the list as the listener sees it. The removal comes afterwards.
    EXPECT_THAT(heard, ElementsAre("Daily1 1 of 4", "Daily2 2 of 4"));
    EXPECT_THAT(Running(), ElementsAre("A", "B"));
    // Loading once more shows that the shortened list was saved without gaps.
    Restart();
    EXPECT_THAT(Running(), ElementsAre("A", "B"));
}

// A backward step counts as zero, and the tick takes the new time as its starting point. Of the
// 3600 s, just the first 600 are counted, so 3000 remain after both setbacks.
TEST_F(QuestManagerTest, AClockSetBackCountsAsNoTimePassed) {
    WriteQuest("Daily", R"({"type": "RealTime", "Seconds": 3600})");
    QuestManager::GiveQuest(QuestAt("Daily"));
    _clock->Advance(600);
    QuestManager::Tick(1);

    // Set back a day, to before the start; then, while the game is closed, ten minutes pass and the end of summer
    // time takes back an hour, which leaves the local clock behind the last tick again.
    _clock->SetUtcNow(_clock->UtcNow() - std::chrono::days(1));
    QuestManager::Tick(1);
    // Ten minutes forward and one hour back leave the local time 50 minutes behind the last tick,
    // so the ten minutes are not counted either.
    _clock->Advance(600);
    Restart();
    _clock->SetUtcOffset(-1h);
    QuestManager::Tick(1);
    ASSERT_THAT(Running(), ElementsAre("Daily"));
    Clock::Ticks remaining{};
    ASSERT_TRUE(QuestManager::QuestsData()[0]->TryGetRemainingTime(remaining));
    EXPECT_EQ(remaining, 3000s);

    // Counting goes on from the set-back clock: after 2999 s one second is left, and the quest
    // ends when the remaining time reaches exactly zero.
    _clock->Advance(2999);
    QuestManager::Tick(1);
    EXPECT_THAT(Running(), ElementsAre("Daily"));
    _clock->Advance(1);
    QuestManager::Tick(1);
    EXPECT_THAT(Running(), IsEmpty());
}

TEST_F(QuestManagerTest, ABrokenRecordOrAMissingQuestIsLoggedAndTheOthersLoad) {
    WriteQuest("Kept", R"({"type": "Infinity"})");
    WriteQuest("Gone", R"({"type": "Infinity"})");
    WriteQuest("Last", R"({"type": "InGameTime", "Seconds": 60})");
    VariableTracker::AddValue("Kills", 4);
    // One quest may run twice. The four records take the keys "Quests.0" to "Quests.3", and the
    // damage below hits 1 and 2, so the first and the last are left.
    for (const char* name : {"Kept", "Gone", "Kept", "Last"}) {
        QuestManager::GiveQuest(QuestAt(name));
    }
    QuestManager::Tick(2.5f);
    // The engine's own saves go out first, so that the broken text written next is what the
    // restart reads.
    Step();
    std::filesystem::remove(AssetFolder() / "Quests" / "Gone.json");
    _storage->Write({{"Quests.2", StoredValue(std::string("{not a record"))}});
    Restart();

    EXPECT_THAT(Running(), ElementsAre("Kept", "Last"));
    EXPECT_EQ(QuestManager::QuestsData()[0]->StartData.AddIntValue, 4);
    // Of the 2.5 s ticked, the two whole seconds are in the record; the carried half second is not
    // part of it.
    EXPECT_EQ(QuestManager::QuestsData()[1]->Time, 2 * TicksPerSecond);
    // The broken record is kept aside by the save service, so the quest finds none.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Quests.1"), HasSubstr("kept as \"Quests.2.unreadable-1\""),
                                          HasSubstr("Quests.2 is missing")));
}

TEST_F(QuestManagerTest, ACountOfRunningQuestsPastWhatTheSaveHoldsIsReadAsWhatItHolds) {
    WriteQuest("Kept", R"({"type": "Infinity"})");
    QuestManager::GiveQuest(QuestAt("Kept"));
    Step();
    // The stored count claims INT_MAX quests where one exists. Loading must be bounded by the
    // records present, as trying each claimed index would take over two billion steps.
    _storage->Write({{std::string(QuestManager::QUESTS_COUNT_KEY), StoredValue(std::int64_t{INT_MAX})}});
    Restart();
    EXPECT_THAT(Running(), ElementsAre("Kept"));
    // Each accepts a list of any length, so the number of logged messages is left open and just
    // their wording is checked.
    EXPECT_THAT(TakeErrors(), Each(HasSubstr("is missing from the save")));
}

TEST_F(QuestManagerTest, RemovingRaisesTheEventsOnceAndANewcomerIsIgnored) {
    WriteQuest("A", R"({"type": "Infinity"})");
    WriteQuest("B", R"({"type": "Infinity"})");
    QuestManager::GiveQuest(QuestAt("A"));
    QuestData& b = QuestManager::GiveQuest(QuestAt("B"));
    std::vector<std::string> heard;
    QuestManager::QuestRemoved().Add(
        [&](QuestData& data, int index) { heard.push_back(fmt::format("removed {} {}", data.ScriptableName, index)); });
    QuestManager::AnyQuestDataChanged().Add([&] { heard.push_back("changed"); });

    // This record refers to quest A, which is running, but was not made by GiveQuest. Sharing the
    // quest is not enough for a match, so nothing is removed and no event is raised.
    const QuestData stranger(QuestAt("A"), 0);
    QuestManager::RemoveQuest(stranger);
    EXPECT_THAT(heard, IsEmpty());
    QuestManager::RemoveQuest(b);
    // The index is the position held before the removal, and the removal is announced ahead of the
    // general change.
    EXPECT_THAT(heard, ElementsAre("removed B 1", "changed"));
    EXPECT_THAT(Running(), ElementsAre("A"));
    EXPECT_EQ(StoredText("Quests.Count"), "1");
}

TEST_F(QuestManagerTest, ARealTimeTimerRunsOutAfterItsDurationAndTakesAClockSetBackAsARestart) {
    RealTimeTimer timer("Meta.Test.Timer", 60);
    // With no time saved under its key, the timer counts as run out until it is reset.
    EXPECT_TRUE(timer.IsTimeOut());
    timer.ResetTimerToNow();
    EXPECT_EQ(timer.RemainingTime(), 60s);
    _clock->Advance(60);
    // At exactly 60 s the timer is not yet out, unlike a quest, which ends at zero remaining. Half
    // a second later it is, and the remaining time goes negative.
    EXPECT_FALSE(timer.IsTimeOut());
    Restart();
    // A second timer with the same key picks up the saved start, so the restart does not lengthen
    // the wait.
    RealTimeTimer again("Meta.Test.Timer", 60);
    _clock->Advance(0.5);
    EXPECT_TRUE(again.IsTimeOut());
    EXPECT_EQ(again.RemainingTime(), -500ms);

    _clock->SetUtcNow(_clock->UtcNow() - std::chrono::days(2));
    // With the clock behind the saved start, the full 60 s apply again from the new time, instead
    // of two days and a minute.
    EXPECT_FALSE(again.IsTimeOut());
    EXPECT_EQ(again.RemainingTime(), 60s);
    _clock->Advance(61);
    EXPECT_TRUE(again.IsTimeOut());
}

TEST_F(QuestManagerTest, TheUpdaterIsMadeAtLoadWhenQuestsAreOnAndTicksAtTheConfiguredInterval) {
    _withHooks = true;
    Restart();
    WriteQuest("Short", R"({"type": "InGameTime", "Seconds": 3})");
    RunFor(0.5);
    QuestManager::GiveQuest(QuestAt("Short"));
    int changes = 0;
    QuestManager::AnyQuestDataChanged().Add([&] { ++changes; });
    WriteAsset("Other", R"({"objects": []})");
    // Changing the scene half a second in must neither destroy the updater nor restart its
    // interval. The 2.1 s in total give ticks at 1 and 2 s; an interval restarted here would have
    // given a single one by now.
    World::Get().Load("Other");
    RunFor(1.6);
    ASSERT_TRUE(World::Get().Find<QuestsUpdater>());
    EXPECT_EQ(changes, 2); // the first tick, at 1 s, carries the whole second; the second follows at 2 s
    EXPECT_EQ(QuestManager::QuestsData()[0]->Time, 2 * TicksPerSecond);
    // The total is now 3.2 s, so the tick at 3 s brings the quest to its limit.
    RunFor(1.1);
    EXPECT_THAT(Running(), IsEmpty());

    // Turning quests off takes effect at the next load, where no updater is made even though the
    // hooks are still installed.
    WriteAsset("Configs/MetaGameConfig", R"({"type": "MetaGameConfig", "_enableQuests": false})");
    Restart();
    EXPECT_FALSE(World::Get().Find<QuestsUpdater>());
}

} // namespace
} // namespace fennick::meta
