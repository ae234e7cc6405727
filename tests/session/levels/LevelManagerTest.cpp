/*
 * Checks how the level manager picks, builds and counts levels. The static calls turn an index
 * into a level from the config, the tutorial first and then the main levels in a circle, and keep
 * two saved numbers: the index, which goes round, and the count, which only grows here. Tests of
 * building spawn a manager with two recording generators, whose notes show the order of clean-ups
 * and builds. Most tests use two tutorial levels and three main ones.
 */
#include "session/levels/LevelManager.h"

#include "../SessionFixture.h"
#include "engine/data/Assets.h"
#include "persistence/analytics/AnalyticsExtensions.h"
#include "persistence/analytics/VariableTracker.h"
#include "persistence/saving/SaveManager.h"

#include <stdexcept>

namespace fennick::session {
namespace {

using namespace testing;
using persistence::SaveManager;

// Shared by the whole file because the generators are created from JSON by type name and cannot be
// handed a log. SetUp empties it, so no test sees the notes of another.
std::vector<std::string> Calls;

/// Notes what it is asked to do, and refuses the level named "Broken".
class RecordingGenerator final : public LevelGeneratorBase {
public:
    static void Describe(TypeBuilder<RecordingGenerator>& type) { type.Base<LevelGeneratorBase>(); }

    // The refusal comes before the note, so a refused level leaves no trace in the calls.
    void Generate(Asset<LevelDataBase> data) override {
        if (data->Name() == "Broken") {
            throw InvalidOperationError("This level has a different type!");
        }
        Calls.push_back(Owner().Name() + " builds " + data->Name());
    }

    void CleanUp() override { Calls.push_back(Owner().Name() + " cleans up"); }
};

class LevelManagerTest : public SessionFixture {
protected:
    void SetUp() override {
        Calls.clear();
        SessionFixture::SetUp();
        for (const char* level : {"T0", "T1", "M0", "M1", "M2", "Broken"}) {
            WriteAsset(fmt::format("Levels/{}", level), R"({"type": "RunnerLevelData"})");
        }
        WriteLevels(R"(["Levels/T0", "Levels/T1"])", R"(["Levels/M0", "Levels/M1", "Levels/M2"])");
    }

    // Without this registration the JSON in SpawnManager could not name the type.
    void Install(Engine& engine, TypeRegistry& types) override {
        SessionFixture::Install(engine, types);
        types.Add<RecordingGenerator>();
    }

    void WriteLevels(std::string_view tutorial, std::string_view main) {
        WriteAsset("Configs/LevelsConfig",
                   fmt::format(R"({{"type": "LevelsConfig", "Tutorial": {}, "Main": {}}})", tutorial, main));
    }

    void SpawnManager() {
        Spawn(R"({"name": "Manager", "components": [{"type": "LevelManager", "Generators": ["A", "B"]}],
                  "children": [{"name": "A", "components": [{"type": "RecordingGenerator"}]},
                               {"name": "B", "components": [{"type": "RecordingGenerator"}]}]})");
    }

    // An empty asset means that no level has been built yet.
    static std::string Current() {
        const Asset<LevelDataBase> level = LevelManager::CurrentLevelData();
        return level ? level->Name() : "none";
    }

    static Asset<LevelDataBase> Level(std::string_view name) {
        return Assets::Get().Load<LevelDataBase>(fmt::format("Levels/{}", name));
    }
};

TEST_F(LevelManagerTest, TheIndexGoesRoundTheMainLevelsWhileTheCountGrows) {
    std::vector<int> changes;
    LevelManager::LevelIndexChanged().Add([&](int index) { changes.push_back(index); });
    std::vector<std::pair<int, int>> numbers;
    for (int unlock = 0; unlock < 8; ++unlock) {
        LevelManager::UnlockNextLevel();
        // The default of -1 would show up here if the count had not been saved.
        numbers.emplace_back(LevelManager::LevelIndex(), SaveManager::Load("RealLevelIndex", -1));
    }
    // After index 4, the last of five levels, the index returns to 2, the first main level, so the
    // tutorial is not repeated. The count goes on to 8 meanwhile.
    EXPECT_THAT(numbers, ElementsAre(Pair(1, 1), Pair(2, 2), Pair(3, 3), Pair(4, 4), Pair(2, 5), Pair(3, 6), Pair(4, 7),
                                     Pair(2, 8)));
    // Going round raises two changes, first 5 and then 2, so listeners see an index past the last
    // level for a moment.
    EXPECT_THAT(changes, ElementsAre(1, 2, 3, 4, 5, 2, 3, 4, 5, 2));
    EXPECT_EQ(LevelManager::LastLevelData()->Name(), "M0");

    Restart();
    EXPECT_EQ(LevelManager::LevelIndex(), 2);
    EXPECT_EQ(LevelManager::LastOpenedLevelIndex(), 8);
    // The index of the level being played is not carried over a restart, unlike the two saved
    // numbers.
    EXPECT_EQ(LevelManager::CurrentLevelIndex(), 0);
}

TEST_F(LevelManagerTest, TheSavedIndexIsReadOnceInARun) {
    SaveManager::Save("LevelIndex", 3);
    EXPECT_EQ(LevelManager::LevelIndex(), 3);
    SaveManager::Save("LevelIndex", 1);
    EXPECT_EQ(LevelManager::LevelIndex(), 3);
    EXPECT_EQ(LevelManager::LastLevelData()->Name(), "M1");
    // This write does count: reading the index earlier has not fixed the value of this key.
    SaveManager::Save("RealLevelIndex", 7);
    EXPECT_EQ(LevelManager::LastOpenedLevelIndex(), 7);
}

TEST_F(LevelManagerTest, CountsPickTutorialThenMainLevelsRoundAndRound) {
    std::vector<std::string> picked;
    for (int count = 0; count < 9; ++count) {
        // NextLevelData looks one past its argument, so count - 1 asks for the level at count.
        // Past the tutorial the pick is 2 + (count - 2) % 3: count 5 gives 2, which is M0 again.
        picked.push_back(LevelManager::NextLevelData(count - 1)->Name());
    }
    EXPECT_THAT(picked, ElementsAre("T0", "T1", "M0", "M1", "M2", "M0", "M1", "M2", "M0"));
    EXPECT_EQ(LevelManager::PreviewLevelData(3)->Name(), "M0");
    // The level before 0 and the one after -2 both have index -1, which is refused and not wrapped
    // round.
    EXPECT_THROW(LevelManager::PreviewLevelData(0), std::range_error);
    EXPECT_THROW(LevelManager::NextLevelData(-2), std::range_error);
}

TEST_F(LevelManagerTest, WithoutMainLevelsThereIsAClearErrorPastTheTutorial) {
    WriteLevels(R"(["Levels/T0"])", "[]");
    EXPECT_EQ(LevelManager::LastLevelData()->Name(), "T0");
    // Unlocking past the last level goes through; the error comes only when the level is asked
    // for.
    LevelManager::UnlockNextLevel();
    EXPECT_THAT([] { LevelManager::LastLevelData(); },
                ThrowsWith<InvalidOperationError>("There is no main level to follow the 1 of the tutorial"));
}

TEST_F(LevelManagerTest, OnlyTheFirstLevelOfARunIsBuiltWithoutACleanUp) {
    SpawnManager();
    std::vector<std::string> loadedWith;
    LevelManager::LevelLoaded().Add([&] { loadedWith.push_back(Current()); });
    EXPECT_EQ(Current(), "none");

    LevelManager::Restart();
    EXPECT_THAT(Calls, ElementsAre("A builds T0", "B builds T0"));
    LevelManager::Generate(Level("M2"));
    // All generators clean up before the first one builds, so nothing of the old level is left
    // standing next to the new.
    EXPECT_THAT(Calls,
                ElementsAre("A builds T0", "B builds T0", "A cleans up", "B cleans up", "A builds M2", "B builds M2"));
    // The listeners hear of a level before it is the current one.
    EXPECT_THAT(loadedWith, ElementsAre("none", "T0"));
    EXPECT_EQ(Current(), "M2");
}

TEST_F(LevelManagerTest, ARefusedLevelStopsBeforeItIsLoaded) {
    SpawnManager();
    int loads = 0;
    LevelManager::LevelLoaded().Add([&] { ++loads; });
    EXPECT_THROW(LevelManager::Generate(Level("Broken")), InvalidOperationError);
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(Current(), "none");
    LevelManager::Generate(Level("T1"));
    // No clean-up comes first: the refused level did not count as built, so T1 is still the first
    // of the run.
    EXPECT_THAT(Calls, ElementsAre("A builds T1", "B builds T1"));
}

TEST_F(LevelManagerTest, StepsBackAndForthThroughOpenedLevelsWithoutOpeningMore) {
    // Saved before anything reads them, since the index is read only once in a run.
    SaveManager::Save("LevelIndex", 3);
    SaveManager::Save("RealLevelIndex", 3);
    SpawnManager();
    LevelManager::Restart();
    EXPECT_EQ(Current(), "M1");
    LevelManager::LoadPreviewLevel();
    EXPECT_EQ(LevelManager::CurrentLevelIndex(), 2);
    EXPECT_EQ(Current(), "M0");
    // Going forward to a level opened before moves only the current index; the saved numbers stay
    // at 3.
    LevelManager::NextLevel();
    EXPECT_EQ(LevelManager::CurrentLevelIndex(), 3);
    EXPECT_EQ(Current(), "M1");
    EXPECT_EQ(LevelManager::LevelIndex(), 3);
    EXPECT_EQ(LevelManager::LastOpenedLevelIndex(), 3);

    // Now the current level is the latest one opened, so the same call unlocks the next before it
    // is built.
    LevelManager::NextLevel();
    EXPECT_EQ(LevelManager::CurrentLevelIndex(), 4);
    EXPECT_EQ(Current(), "M2");
    EXPECT_EQ(LevelManager::LastOpenedLevelIndex(), 4);
}

TEST_F(LevelManagerTest, WhileEnabledItTracksTheLevelsPassed) {
    SpawnManager();
    LevelManager::UnlockNextLevel();
    persistence::VariableData data;
    ASSERT_TRUE(persistence::VariableTracker::TryGetData(LevelManager::PASSED_LEVELS_KEY, data));
    EXPECT_EQ(data.CurrentIntValue, 1);
    // An inactive manager stops tracking, so the second unlock leaves the tracked value at 1.
    World::Get().FindRoot("Manager")->SetActive(false);
    LevelManager::UnlockNextLevel();
    ASSERT_TRUE(persistence::VariableTracker::TryGetData(LevelManager::PASSED_LEVELS_KEY, data));
    EXPECT_EQ(data.CurrentIntValue, 1);
    EXPECT_EQ(data.MaxIntValue, 1);
    const auto* key = TypeOf<LevelManager>().FindAttribute<persistence::TrackableAttribute>();
    ASSERT_TRUE(key);
    EXPECT_EQ(key->CustomName(), "Level Passed");
}

TEST_F(LevelManagerTest, NoLevelComesBeforeTheFirst) {
    SpawnManager();
    LevelManager::Restart();
    EXPECT_THROW(LevelManager::LoadPreviewLevel(), std::range_error);
    // The failed step back leaves the current index where it was.
    EXPECT_EQ(LevelManager::CurrentLevelIndex(), 0);
    EXPECT_TRUE(LevelManager::IsTutorialLevelIndex(0));
    // The answer depends on the level that is built, not on the length of the tutorial alone:
    // index 1 is refused while T0 is current and accepted once T1 has been built.
    EXPECT_FALSE(LevelManager::IsTutorialLevelIndex(1));
    LevelManager::Generate(Level("T1"));
    EXPECT_TRUE(LevelManager::IsTutorialLevelIndex(1));
    EXPECT_FALSE(LevelManager::IsTutorialLevelIndex(2));
}

} // namespace
} // namespace fennick::session
