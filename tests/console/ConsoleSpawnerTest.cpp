/*
 * Checks when the developer console appears, first through a spawner in a running engine and then
 * on the configuration class alone. The engine tests write a configuration, restart, and look for
 * the console's window under the canvas that the spawner names. The last test reads fields
 * straight into a configuration and asks it about both kinds of build, whichever one is running.
 */
#include "console/ConsoleSpawner.h"

#include "ConsoleFixture.h"
#include "console/ConsoleConfig.h"
#include "console/overlay/ConsoleWindow.h"
#include "engine/data/DataReader.h"

namespace fennick::console {
namespace {

using namespace testing;

class ConsoleSpawnerTest : public ConsoleFixture {
protected:
    bool SpawnsConsole() {
        // The spawner's `_parent` is "..", its own parent, so the console must end up directly
        // under Screen and not under Spawner.
        Spawn(R"({"name": "Screen", "components": [{"type": "Canvas"}], "children": [{"name": "Spawner",
                  "components": [{"type": "ConsoleSpawner", "_template": "Templates/UI/DeveloperConsole",
                                  "_parent": ".."}]}]})");
        const auto windows = World::Get().FindAll<ConsoleWindow>();
        return !windows.empty() && windows.front()->Owner().Parent()->Name() == "Screen";
    }
};

TEST_F(ConsoleSpawnerTest, TheShippedConfigurationHasTheConsoleInDevelopmentBuildsOnly) {
    EXPECT_EQ(SpawnsConsole(), Application::IsDevelopmentBuild);
}

TEST_F(ConsoleSpawnerTest, TheConfigurationCanAskForTheConsoleOrRefuseIt) {
    WriteAsset("Configs/ConsoleConfig", R"({"type": "ConsoleConfig", "_enableDebugConsole": true,
                                            "_isAutoEnableIfDebugBuild": false})");
    // The engine is already running when the file is written, so the restart comes before the
    // spawner is tried.
    Restart();
    EXPECT_TRUE(SpawnsConsole());
    // Replaces the whole file: `_enableDebugConsole` is now absent and falls back to its default,
    // which is off.
    WriteAsset("Configs/ConsoleConfig", R"({"type": "ConsoleConfig", "_isAutoEnableIfDebugBuild": false})");
    Restart();
    EXPECT_FALSE(SpawnsConsole());
}

TEST(ConsoleConfig, EnablesTheConsoleInDevelopmentBuildsOrWhenAskedTo) {
    struct Case {
        std::string_view fields;
        bool inDevelopment;
        bool inRelease;
    };
    // The console is on if it is asked for, or if the automatic setting is on in a development
    // build. With no fields the automatic setting counts as on, giving true in development and
    // false in release.
    const Case cases[] = {
        {R"({})", true, false},
        {R"({"_isAutoEnableIfDebugBuild": false})", false, false},
        {R"({"_enableDebugConsole": true})", true, true},
        {R"({"_enableDebugConsole": true, "_isAutoEnableIfDebugBuild": false})", true, true},
    };
    for (const Case& test : cases) {
        ConsoleConfig config;
        TypeOf<ConsoleConfig>().ReadFields(&config,
                                           DataReader(Document::Parse(test.fields, "case"), ReadMode::Authored));
        EXPECT_EQ(config.EnablesConsoleIn(true), test.inDevelopment) << test.fields;
        EXPECT_EQ(config.EnablesConsoleIn(false), test.inRelease) << test.fields;
        // The call without an argument must agree with the answer for the build that is running.
        EXPECT_EQ(config.EnableDebugConsole(), Application::IsDevelopmentBuild ? test.inDevelopment : test.inRelease);
    }
}

} // namespace
} // namespace fennick::console
