/*
 * Tests VariableTracker, which keeps a record for each key with its highest and current value and
 * the sums of its rises and falls, and saves it under "Analytics." plus the key. Values come in
 * through UpdateValue and AddValue or through a signal that StartTrack listens to; Find, the
 * storage and the sample components read them back. Restart starts the engine anew over the same
 * data and so tells what was saved from what was only in memory. Two config switches, for tracking
 * and for automatic saving, are covered by writing an asset before a restart.
 */
#include "persistence/analytics/VariableTracker.h"

#include "engine/canvas/Text.h"
#include "foundation/guards/Exceptions.h"
#include "persistence/PersistenceTypes.h"
#include "persistence/analytics/AnalyticsExtensions.h"
#include "persistence/analytics/TrackingSamples.h"
#include "persistence/saving/SaveManager.h"
#include "support/EngineTest.h"

namespace fennick::persistence {
namespace {

using namespace testing;

// The expected numbers of a record. The tests fill it by position, so the order max, current,
// added, reduced must stay.
struct Figures {
    float max, current, added, reduced;
};

// Compares exactly through the getters that choose the int or float fields by the record's type,
// so one matcher serves both. The expected numbers are floats, so very large ints have to be
// checked on the fields themselves.
MATCHER_P(HasFigures, figures, "") {
    return arg.MaxValue() == figures.max && arg.CurrentValue() == figures.current && arg.AddValue() == figures.added &&
           arg.ReducedValue() == figures.reduced;
}

VariableData Find(std::string_view key) {
    VariableData data;
    // A missing key marks the test as failed but does not stop it, since the function has to
    // return a record; the caller then compares whatever was left in it.
    EXPECT_TRUE(VariableTracker::TryGetData(key, data)) << key;
    return data;
}

class VariableTrackerTest : public EngineTest {
protected:
    void Configure(EngineOptions& options) override { options.assetFolders.push_back(SourceFolder() / "assets"); }
    void Install(Engine&, TypeRegistry& types) override { RegisterTypes(types); }

    StoredEntries Stored() {
        // Runs a frame before reading, to give saves made during the test the chance to reach the
        // storage. Without it, a check that nothing was stored could pass too early.
        Step();
        return _storage->ReadAll();
    }

    std::optional<StoredValue> StoredAt(const std::string& key) {
        const StoredEntries entries = Stored();
        const auto found = entries.find(key);
        return found == entries.end() ? std::nullopt : std::optional(found->second);
    }

    // Both callers restart the engine after this, so that it starts up with the new config.
    void WriteAnalyticsConfig(bool isTracking, bool isAutoSave) {
        WriteAsset("Configs/AnalyticsConfig",
                   fmt::format(R"({{"type": "AnalyticsConfig", "EnableVariableTracking": {}, "_isAutoSave": {}}})",
                               isTracking, isAutoSave));
    }
};

TEST_F(VariableTrackerTest, ValuesAndChangesFoldIntoTheRecord) {
    // The first value counts as a rise from 0. The changes are +5, -2 and +4, which gives 9 added
    // and 2 reduced.
    for (int value : {5, 3, 7}) {
        VariableTracker::UpdateValue("Gems", value);
    }
    EXPECT_THAT(Find("Gems"), HasFigures(Figures{7, 7, 9, 2}));

    for (int i = 0; i < 3; ++i) {
        VariableTracker::AddValue("Kills", 1);
    }
    EXPECT_THAT(Find("Kills"), HasFigures(Figures{3, 3, 3, 0}));
    // A fall lowers the current value to 1 and counts as 2 reduced; the maximum and the added sum
    // keep their 3.
    VariableTracker::AddValue("Kills", -2);
    EXPECT_THAT(Find("Kills"), HasFigures(Figures{3, 1, 3, 2}));

    VariableTracker::UpdateValue("Speed", 1.5f);
    VariableTracker::UpdateValue("Speed", 1.0f);
    const VariableData speed = Find("Speed");
    EXPECT_EQ(speed.Type, TrackingVariableType::Float);
    EXPECT_THAT(speed, HasFigures(Figures{1.5f, 1.0f, 1.5f, 0.5f}));
    // A float record leaves its int fields at zero.
    EXPECT_THAT(std::tie(speed.MaxIntValue, speed.CurrentIntValue, speed.AddIntValue, speed.ReducedIntValue),
                FieldsAre(0, 0, 0, 0));
    VariableTracker::AddValue("Speed", -0.25f);
    EXPECT_THAT(Find("Speed"), HasFigures(Figures{1.5f, 0.75f, 1.5f, 0.75f}));
}

TEST_F(VariableTrackerTest, IntSumsStopAtTheEndsOfAnInt) {
    constexpr int most = std::numeric_limits<int>::max();
    VariableTracker::UpdateValue("Wide", most);
    // The fall from the largest to the smallest int is about twice what an int can hold, so the
    // reduced sum stops at the largest one. The -1 that follows can lower neither the current
    // value nor raise that sum any further.
    VariableTracker::UpdateValue("Wide", std::numeric_limits<int>::min());
    VariableTracker::AddValue("Wide", -1);
    const VariableData wide = Find("Wide");
    // Reads the int fields directly, because a float cannot tell the largest int from its
    // neighbours.
    EXPECT_THAT(std::tie(wide.MaxIntValue, wide.CurrentIntValue, wide.AddIntValue, wide.ReducedIntValue),
                FieldsAre(most, std::numeric_limits<int>::min(), most, most));
}

TEST_F(VariableTrackerTest, AFirstBindSavesAnEmptyRecordThatOutlivesTheRun) {
    std::vector<std::string> changed;
    const Signal<const VariableData&>::Listener listener = [&](const VariableData& data) {
        changed.push_back(data.Key);
    };
    VariableTracker::DataChange().Add(listener);
    VariableTracker::BindKey("Enemy Kills");
    EXPECT_THAT(changed, ElementsAre("Enemy Kills"));
    // The stored text is compared whole, so the field names, their order and the way numbers are
    // written are all fixed here. Renaming a field would also cut off records that were saved
    // earlier.
    EXPECT_EQ(StoredAt("Analytics.Enemy Kills"),
              StoredValue(R"({"Key":"Enemy Kills","Type":0,"MaxIntValue":0,"CurrentIntValue":0,"AddIntValue":0,)"
                          R"("ReducedIntValue":0,"MaxFloatValue":0.0,"CurrentFloatValue":0.0,"AddFloatValue":0.0,)"
                          R"("ReducedFloatValue":0.0})"));

    VariableTracker::AddValue("Enemy Kills", 4);
    Restart();
    // Nothing is loaded at startup. The look-up below fetches the record from the storage, and the
    // next AddValue goes on from 4 instead of starting over.
    EXPECT_TRUE(VariableTracker::Datas().empty());
    EXPECT_THAT(Find("Enemy Kills"), HasFigures(Figures{4, 4, 4, 0}));
    VariableTracker::AddValue("Enemy Kills", 1);
    EXPECT_EQ(Find("Enemy Kills").Key, "Enemy Kills");
    EXPECT_THAT(Find("Enemy Kills"), HasFigures(Figures{5, 5, 5, 0}));

    VariableData data;
    EXPECT_FALSE(VariableTracker::TryGetData("Never", data));
    EXPECT_EQ(data, VariableData());
    // A failed look-up must not leave an empty record behind in memory.
    EXPECT_FALSE(VariableTracker::Datas().contains("Never"));

    // A lone brace is not valid JSON. The look-up fails, the text is kept under another key with
    // an error, and the next change starts a new record from zero.
    SaveManager::Save("Analytics.Broken", "{");
    EXPECT_FALSE(VariableTracker::TryGetData("Broken", data));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("kept as \"Analytics.Broken.unreadable-1\"")));
    VariableTracker::AddValue("Broken", 1);
    EXPECT_THAT(Find("Broken"), HasFigures(Figures{1, 1, 1, 0}));
}

TEST_F(VariableTrackerTest, RecordsSavedInFilesAreFoundAfterARestart) {
    // Selects the service that saves to files. It takes effect with the restart below, and the
    // second restart then shows that the record can be read back from its file, which is named
    // after the full key.
    WriteAsset("Configs/SaveConfig", R"({"type": "SaveConfig", "Backend": {"type": "FileSaveService"}})");
    Restart();
    VariableTracker::UpdateValue("Gems", 12);
    Restart();
    EXPECT_THAT(Find("Gems"), HasFigures(Figures{12, 12, 12, 0}));
    EXPECT_TRUE(std::filesystem::exists(DataFolder() / "Saves" / "Analytics.Gems"));
}

TEST_F(VariableTrackerTest, WithoutAutoSaveChangesWaitForSaveAllDirty) {
    WriteAnalyticsConfig(true, false);
    Restart();
    EXPECT_FALSE(VariableTracker::IsAutoSave());
    VariableTracker::UpdateValue("Gems", 3);
    VariableTracker::UpdateValue("Gold", 1);
    // StoredAt has already run a frame, so the record is held back by the config and not merely
    // waiting for its turn.
    EXPECT_EQ(StoredAt("Analytics.Gems"), std::nullopt);
    VariableTracker::SaveAllDirty();
    EXPECT_THAT(Stored(), AllOf(Contains(testing::Key("Analytics.Gems")), Contains(testing::Key("Analytics.Gold"))));
    Restart();
    EXPECT_THAT(Find("Gems"), HasFigures(Figures{3, 3, 3, 0}));
}

TEST_F(VariableTrackerTest, SwitchedOffItKeepsAndFindsNothing) {
    WriteAnalyticsConfig(false, true);
    Restart();
    Signal<int> changed;
    VariableTracker::StartTrack("Gems", 1, changed);
    // With tracking on, a second start for the same key throws, and so does ending a key that was
    // not started. Switched off, both have to pass quietly.
    VariableTracker::StartTrack("Gems", 1, changed);
    changed.Invoke(4);
    VariableTracker::BindKey("Gems");
    VariableTracker::AddValue("Gems", 2);
    VariableTracker::UpdateValue("Gems", 2.f);
    VariableTracker::SaveAllDirty();
    VariableTracker::EndTrack("Other");

    VariableData data;
    EXPECT_FALSE(VariableTracker::TryGetData("Gems", data));
    // The same call creates and stores a record when tracking is on; here it only returns an empty
    // one.
    EXPECT_EQ(TrackingVariable{"Gems"}.GetData(), VariableData());
    EXPECT_THAT(Stored(), IsEmpty());
}

TEST_F(VariableTrackerTest, AReferenceMakesTheRecordItReads) {
    const VariableData data = TrackingVariable{"Level Passed"}.GetData();
    EXPECT_EQ(data.Key, "Level Passed");
    EXPECT_TRUE(StoredAt("Analytics.Level Passed"));
}

TEST_F(VariableTrackerTest, ATrackedEventFeedsTheRecordUntilTheTrackingEnds) {
    Signal<int> levelIndexChanged;
    // The 2 is the value at the start and is recorded at once. The signal then raises it to 5, so
    // the sum of the rises is 2 + 3 = 5.
    VariableTracker::StartTrack("Level Passed", 2, levelIndexChanged);
    EXPECT_THAT([&] { VariableTracker::StartTrack("Level Passed", 3, levelIndexChanged); },
                ThrowsWith<ArgumentError>("key Level Passed already added"));
    levelIndexChanged.Invoke(5);
    EXPECT_THAT(Find("Level Passed"), HasFigures(Figures{5, 5, 5, 0}));

    VariableTracker::EndTrack("Level Passed");
    EXPECT_FALSE(levelIndexChanged.HasListeners());
    // Ending the tracking only removes the listener. The record stays as it was and can still be
    // read.
    levelIndexChanged.Invoke(9);
    EXPECT_THAT(Find("Level Passed"), HasFigures(Figures{5, 5, 5, 0}));
    EXPECT_THAT([] { VariableTracker::EndTrack("Level Passed"); },
                ThrowsWith<ArgumentError>("key Level Passed not found"));

    Signal<float> speedChanged;
    VariableTracker::StartTrack("Speed", 0.5f, speedChanged);
    speedChanged.Invoke(0.25f);
    // 0.5 at the start is the maximum and the whole rise; the drop to 0.25 gives a reduced sum of
    // 0.25.
    EXPECT_THAT(Find("Speed"), HasFigures(Figures{0.5f, 0.25f, 0.5f, 0.25f}));
    VariableTracker::EndTrack("Speed");
    EXPECT_FALSE(speedChanged.HasListeners());
}

TEST_F(VariableTrackerTest, ARecordReadsTheFieldsOfItsType) {
    // Both maxima are set, so the result shows which one the type selects.
    VariableData data{.Type = TrackingVariableType::Int, .MaxIntValue = 4, .MaxFloatValue = 9.5f};
    EXPECT_EQ(data.GetValue(TrackingType::Max), 4);
    // Writing a float into an int record cuts off the fraction towards zero, so -2.7 becomes -2
    // and not -3.
    data.SetCurrentValue(-2.7f);
    EXPECT_EQ(data.CurrentIntValue, -2);
    data.Type = TrackingVariableType::Float;
    EXPECT_EQ(data.GetValue(TrackingType::Max), 9.5f);
    data.SetAddValue(1.25f);
    EXPECT_EQ(data.GetValue(TrackingType::Added), 1.25f);
    // 4 and, further down, a type of 2 lie outside their enums. They have to throw, as quietly
    // returning some field would hide a damaged record.
    EXPECT_THAT([&] { data.GetValue(static_cast<TrackingType>(4)); },
                ThrowsWith<foundation::ArgumentOutOfRangeError>("trackingType"));
    data.Type = static_cast<TrackingVariableType>(2);
    EXPECT_THROW(data.MaxValue(), foundation::ArgumentOutOfRangeError);
}

TEST_F(VariableTrackerTest, TheSamplesTrackAScoreAndShowIt) {
    const std::string key = GetMemberKey<TrackMaxScoreExample>("Score");
    EXPECT_EQ(key, "TrackMaxScoreExample.Score");
    auto& visual = Spawn(fmt::format(R"({{"components": [{{"type": "Text"}},
        {{"type": "TrackVariableVisual", "_variable": {{"Key": "{}"}}, "_text": "#Text"}}]}})",
                                     key))
                       .Require<TrackVariableVisual>();
    auto& score =
        Spawn(R"({"components": [{"type": "TrackMaxScoreExample", "Score": 4}]})").Require<TrackMaxScoreExample>();
    // Drops the messages logged while spawning, so that the next check sees only those of the
    // step.
    TakeMessages();
    Step();
    EXPECT_THAT(TakeMessages(), Contains(HasSubstr(key)));
    const Text& text = visual.Owner().Require<Text>();
    EXPECT_EQ(text.GetText(), "current:4 \nmax:4 \nall sum:4");

    score.SetScore(2);
    // The text is up to date without a step in between, so it follows the record's changes and
    // does not wait for a frame.
    EXPECT_EQ(text.GetText(), "current:2 \nmax:4 \nall sum:4");
    // An inactive sample no longer feeds its record, so the 10 set next does not arrive and the
    // current value stays at 2.
    score.Owner().SetActive(false);
    score.SetScore(10);
    EXPECT_EQ(Find(key).CurrentIntValue, 2);
}

TEST_F(VariableTrackerTest, AVisualWithoutARecordSaysSo) {
    // Nothing feeds this key, and the visual reports that instead of creating a record for it.
    Spawn(R"({"components": [{"type": "Text"},
        {"type": "TrackVariableVisual", "_variable": {"Key": "Nothing"}, "_text": "#Text"}]})");
    TakeMessages();
    Step();
    EXPECT_THAT(TakeMessages(), Contains(HasSubstr("data not found!")));
}

} // namespace
} // namespace fennick::persistence
