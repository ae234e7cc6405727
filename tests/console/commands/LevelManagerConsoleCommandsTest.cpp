/*
 * Runs the main.levels commands against five small level assets and checks what is printed, which
 * levels are built and which index is saved. Indices run on from the tutorial list into the main
 * list, so with the lists of SetUp, T0 to T2 are 0 to 2, M0 is 3 and M1 is 4. NoteGenerator builds
 * nothing and notes level names in Built, which SetUp empties before each test.
 */
#include "console/commands/LevelManagerConsoleCommands.h"

#include "../ConsoleFixture.h"
#include "persistence/saving/SaveManager.h"
#include "session/levels/LevelManager.h"

namespace fennick::console {
namespace {

using namespace testing;
using session::LevelManager;

// A namespace variable because the generator is created from JSON by the scene, so a test has no
// instance of its own to ask.
std::vector<std::string> Built;

class NoteGenerator final : public session::LevelGeneratorBase {
public:
    static void Describe(TypeBuilder<NoteGenerator>& type) { type.Base<session::LevelGeneratorBase>(); }

    void Generate(Asset<session::LevelDataBase> data) override { Built.push_back(data->Name()); }
    void CleanUp() override {}
};

class LevelManagerConsoleCommandsTest : public ConsoleFixture {
protected:
    void SetUp() override {
        Built.clear();
        ConsoleFixture::SetUp();
        for (const char* level : {"T0", "T1", "T2", "M0", "M1"}) {
            WriteAsset(fmt::format("Levels/{}", level), R"({"type": "RunnerLevelData"})");
        }
        WriteLevels(R"(["Levels/T0", "Levels/T1", "Levels/T2"])", R"(["Levels/M0", "Levels/M1"])");
        _commands.Declare<LevelManagerConsoleCommands>();
    }

    void Install(Engine& engine, TypeRegistry& types) override {
        ConsoleFixture::Install(engine, types);
        types.Add<NoteGenerator>();
    }

    // Both arguments are JSON arrays, pasted in unquoted; the doubled braces are how fmt writes
    // single ones. A test that calls this again replaces the lists of SetUp.
    void WriteLevels(std::string_view tutorial, std::string_view main) {
        WriteAsset("Configs/LevelsConfig",
                   fmt::format(R"({{"type": "LevelsConfig", "Tutorial": {}, "Main": {}}})", tutorial, main));
    }

    // The manager refers to the generator beside it by its type name. A test that skips this call
    // runs its commands in a scene without a manager.
    void SpawnManager() {
        Spawn(
            R"({"components": [{"type": "LevelManager", "Generators": ["#NoteGenerator"]}, {"type": "NoteGenerator"}]})");
    }

    std::vector<std::string> Run(std::string_view line) {
        // Drops what earlier lines printed, so that the result belongs to this line alone.
        Printed();
        _commands.Execute(line);
        return Printed();
    }

    CommandRegistry _commands;
};

TEST_F(LevelManagerConsoleCommandsTest, PrintsTheTutorialThenTheMainLevelsWithOneRunOfIndices) {
    WriteLevels(R"(["Levels/T0", "Levels/T1"])", R"(["Levels/M0", "Levels/M1"])");
    EXPECT_THAT(Run("main.levels.printall"),
                ElementsAre("tutorials:", "0 : T0", "1 : T1", "mains:", "2 : M0", "3 : M1"));
}

TEST_F(LevelManagerConsoleCommandsTest, LoadsALevelByIndexOrByName) {
    SpawnManager();
    Run("main.levels.load M1");
    EXPECT_EQ(LevelManager::LevelIndex(), 4);
    Run("main.levels.load T1");
    EXPECT_EQ(LevelManager::LevelIndex(), 1);
    Run("main.levels.load 3");
    // The default of -1 is no level index, so 3 can only come from the save.
    EXPECT_EQ(persistence::SaveManager::Load("LevelIndex", -1), 3);
    Run("main.levels.restart");
    // Index 3 is M0, and the restart builds it a second time without moving the index.
    EXPECT_THAT(Built, ElementsAre("M1", "T1", "M0", "M0"));
    EXPECT_THAT(Run("main.levels.index"), ElementsAre("3"));
    Run("main.levels.index 0");
    EXPECT_EQ(LevelManager::LevelIndex(), 0);
}

TEST_F(LevelManagerConsoleCommandsTest, StepsBackAndForthThroughTheLevelsShown) {
    SpawnManager();
    // The start is index 0, so the three lines go to 1, to 2 and back to 1. T0 is missing from
    // Built because spawning the manager builds nothing.
    Run("main.levels.load.next");
    Run("main.levels.load.next");
    Run("main.levels.load.preview");
    EXPECT_THAT(Built, ElementsAre("T1", "T2", "T1"));
    EXPECT_EQ(LevelManager::CurrentLevelIndex(), 1);
}

TEST_F(LevelManagerConsoleCommandsTest, ALevelThatCannotBeLoadedLeavesTheIndexAsItWas) {
    Run("main.levels.load 1");
    EXPECT_THAT(TakeErrors(), ElementsAre("main.levels.load: there is no level manager in the scene"));
    SpawnManager();
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"main.levels.load Nowhere", "level with the name is not exist"},
        {"main.levels.load m1", "level with the name is not exist"},
        {"main.levels.load -1", "main.levels.load: there is no level -1"},
        {"main.levels.index -2", "main.levels.index: there is no level -2"},
        {"main.levels.load.preview", "There is no level before 0"},
    };
    for (const auto& [line, error] : cases) {
        Run(line);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(error))) << line;
    }
    EXPECT_EQ(LevelManager::LevelIndex(), 0);
    // Getting the default back shows that none of the refused lines saved an index.
    EXPECT_EQ(persistence::SaveManager::Load("LevelIndex", -1), -1);
    EXPECT_THAT(Built, IsEmpty());
}

TEST_F(LevelManagerConsoleCommandsTest, WithoutMainLevelsOnlyTheTutorialCanBeLoaded) {
    WriteLevels(R"(["Levels/T0"])", "[]");
    SpawnManager();
    // With one level in total, 1 is the first index past the end, and both load and index must
    // refuse it.
    Run("main.levels.load 1");
    Run("main.levels.index 1");
    EXPECT_THAT(TakeErrors(),
                ElementsAre("main.levels.load: there is no level 1", "main.levels.index: there is no level 1"));
    EXPECT_EQ(LevelManager::LevelIndex(), 0);
    Run("main.levels.load 0");
    EXPECT_THAT(Built, ElementsAre("T0"));
}

} // namespace
} // namespace fennick::console
