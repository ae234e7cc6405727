/*
 * Runs the currency commands as typed lines and checks the counts that they leave in the shipped
 * Coins and Energy assets. Good lines are followed through a chain of changes, and bad ones must
 * each log one error and change nothing.
 */
#include "console/commands/CurrencyConsoleCommands.h"

#include "../ConsoleFixture.h"
#include "engine/data/Assets.h"

namespace fennick::console {
namespace {

using namespace testing;

class CurrencyConsoleCommandsTest : public ConsoleFixture {
protected:
    // The base set-up goes first, as it starts the engine and writes the test's own asset.
    void SetUp() override {
        ConsoleFixture::SetUp();
        _commands.Declare<CurrencyConsoleCommands>();
    }

    // The first `Printed` throws away earlier lines, so the result holds what this command
    // printed, without its echo.
    std::vector<std::string> Run(std::string_view line) {
        Printed();
        _commands.Execute(line);
        return Printed();
    }

    /// The shipped game's: a saved currency, and one in memory of at most 10.
    static std::pair<int, int> Counts() {
        return {Assets::Get().Load<meta::Currency>("Currencies/Coins").Count(),
                Assets::Get().Load<meta::Currency>("Currencies/Energy").Count()};
    }

    /// What a fresh install holds of the saved one.
    static int StartCoins() { return Assets::Get().Load<meta::Currency>("Currencies/Coins").StartCount(); }

    CommandRegistry _commands;
};

TEST_F(CurrencyConsoleCommandsTest, ChangesACurrencyNamedByIndexOrNameOrAllOfThem) {
    EXPECT_THAT(Run("meta.currency.printall"), ElementsAre("0 : Coins", "1 : Energy"));
    Run("meta.currency.add Coins 5");
    // Index 1 is Energy, as the list above shows. Adding -2 to both then gives start + 5 - 2 =
    // start + 3 for Coins and 3 - 2 = 1 for Energy.
    Run("meta.currency.set 1 3");
    EXPECT_EQ(Counts(), std::pair(StartCoins() + 5, 3));
    Run("meta.currency.all.add -2");
    EXPECT_EQ(Counts(), std::pair(StartCoins() + 3, 1));
    Run("meta.currency.all.set 7");
    EXPECT_EQ(Counts(), std::pair(7, 7));
    Run("meta.currency.set Coins 2147483647");
    // The count is already the largest int, so adding 1 must leave it there and not wrap round to
    // a negative number.
    Run("meta.currency.add Coins 1");
    EXPECT_EQ(Counts().first, 2147483647);
}

TEST_F(CurrencyConsoleCommandsTest, ACurrencyThatIsNotThereChangesNothing) {
    // Names are matched by case, so "coins" is not Coins, and index 2 is one past the last of two
    // currencies.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"meta.currency.add coins 5", R"(argument 1: there is no currency named "coins")"},
        {"meta.currency.set 2 5", "argument 1: there is no currency 2; there are 2"},
        {"meta.currency.set -1 5", "argument 1: there is no currency -1"},
        {"meta.currency.add Coins lots", "argument 2: expected a whole number"},
        {"meta.currency.all.set", "meta.currency.all.set does not take 0 argument(s)"},
    };
    for (const auto& [line, error] : cases) {
        Run(line);
        // Takes the errors after each line, so that one case's error cannot be counted for the
        // next.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(error))) << line;
    }
    // Energy still has the 10 it began with, and Coins its start count, after all the refused
    // lines.
    EXPECT_EQ(Counts(), std::pair(StartCoins(), 10));
}

} // namespace
} // namespace fennick::console
