/*
 * Checks that the console command `cfg.printall` prints the game's concrete configuration types,
 * numbered from 0. The expected lines are built from the type registry, so a new configuration
 * type is covered without a change here. The lines are compared in order, so the command has to
 * list the types as the registry does.
 */
#include "app/Install.h"
#include "console/commands/ConsoleCommands.h"
#include "console/core/Words.h"
#include "persistence/config/ObjectConfig.h"
#include "support/EngineTest.h"

namespace fennick::app {
namespace {

using namespace testing;
using persistence::ObjectConfig;

/// The whole game as it ships, with only its own assets.
class ShippedConfigsTest : public EngineTest {
protected:
    void Configure(EngineOptions& options) override { options.assetFolders.push_back(SourceFolder() / "assets"); }
    void Install(Engine& engine, TypeRegistry&) override { app::Install(engine); }

    static std::vector<const TypeInfo*> ConfigTypes() {
        std::vector<const TypeInfo*> types;
        for (const TypeInfo* type : TypeRegistry::Get().All()) {
            if (type != &TypeOf<ObjectConfig<>>() && type->IsA(TypeOf<ObjectConfig<>>()) && !type->IsAbstract()) {
                types.push_back(type);
            }
        }
        return types;
    }
};

TEST_F(ShippedConfigsTest, TheConsoleListsEveryConfiguration) {
    std::vector<std::string> expected = {"> cfg.printall"};
    for (const TypeInfo* type : ConfigTypes()) {
        // The echoed command is already in the list, so the first type gets 1 - 1 = 0.
        expected.push_back(fmt::format("{} : {}", expected.size() - 1, console::ToLower(type->name)));
    }
    console::CommandRegistry commands;
    console::DeclareCommands(commands);
    // Drops what was logged before, so that the messages compared below come from the command
    // alone.
    TakeMessages();
    EXPECT_TRUE(commands.Execute("cfg.printall"));
    EXPECT_THAT(TakeMessages(), ElementsAreArray(expected));
}

} // namespace
} // namespace fennick::app
