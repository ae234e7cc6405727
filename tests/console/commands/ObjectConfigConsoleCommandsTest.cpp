/*
 * Exercises the cfg commands, which list configurations and read or write their described fields
 * from text. Reading looks a field up by its cleaned name, in lower case and without underscores,
 * while writing wants the described name, underscores included, in any case. The same word can
 * therefore work for get and fail for set. TuningConfig supplies fields of several kinds and a
 * check on loading, and a refused value must leave its field unchanged.
 */
#include "console/commands/ObjectConfigConsoleCommands.h"

#include "../ConsoleFixture.h"
#include "console/ConsoleConfig.h"
#include "meta/economic/currencies/Currency.h"

#include <regex>

namespace fennick::console {
namespace {

using namespace testing;

/// A configuration with a field of each kind that matters here, and a check that loading makes.
class TuningConfig final : public persistence::ObjectConfig<TuningConfig> {
public:
    static void Describe(TypeBuilder<TuningConfig>& type) {
        // The order of these calls sets the field indices that the commands take: 0 is _speed and
        // 4 is _count. Moving one breaks the tests that use numbers. Commands know a field by the
        // name given here, so the member _title is found as Title.
        type.Field("_speed", &TuningConfig::_speed)
            .Field("Title", &TuningConfig::_title)
            .Field("_prizes", &TuningConfig::_prizes)
            .Field("_isOn", &TuningConfig::_isOn)
            .Field("_count", &TuningConfig::_count)
            .AfterRead([](TuningConfig& config) { Expect(config._speed >= 0, "a _speed of 0 or more"); });
    }

    float _speed = 1;
    std::string _title = "Tuning";
    std::vector<Asset<meta::Currency>> _prizes;
    bool _isOn = false;
    int _count = 2;
};

class ObjectConfigConsoleCommandsTest : public ConsoleFixture {
protected:
    void SetUp() override {
        ConsoleFixture::SetUp();
        // The asset names no fields, so the configuration starts with the member defaults below,
        // such as a speed of 1 and a count of 2.
        WriteAsset("Configs/TuningConfig", R"({"type": "TuningConfig"})");
        _commands.Declare<ObjectConfigConsoleCommands>();
    }

    void Install(Engine& engine, TypeRegistry& types) override {
        ConsoleFixture::Install(engine, types);
        types.Add<TuningConfig>();
    }

    std::vector<std::string> Run(std::string_view line) {
        Printed();
        _commands.Execute(line);
        return Printed();
    }

    // Reads the shared instance that the commands write to, so call it again after a command
    // rather than keeping a copy.
    static TuningConfig& Tuning() { return *TuningConfig::Instance(); }

    CommandRegistry _commands;
};

TEST_F(ObjectConfigConsoleCommandsTest, ListsEveryConfigurationByIndexAndLowerCaseName) {
    const std::vector<std::string> lines = Run("cfg.printall");
    ASSERT_THAT(lines, Contains("0 : saveconfig"));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::smatch parts;
        // The whole line has to match, so a capital letter or an underscore left in a name fails
        // here.
        ASSERT_TRUE(std::regex_match(lines[i], parts, std::regex(R"((\d+) : ([a-z]+))"))) << lines[i];
        // The first group is the printed index; comparing it with the position rules out gaps and
        // repeats.
        EXPECT_EQ(parts[1], std::to_string(i));
    }
    EXPECT_THAT(lines, Contains(HasSubstr(": consoleconfig")));
    EXPECT_EQ(lines.back(), fmt::format("{} : tuningconfig", lines.size() - 1));
    // A configuration is named by that index as well as by its name.
    EXPECT_THAT(Run(fmt::format("cfg.members.get {} _count", lines.size() - 1)), ElementsAre("count : 2", "2"));
}

TEST_F(ObjectConfigConsoleCommandsTest, ListsTheFieldsThatTheTypeDescribesWithCleanedNames) {
    // Type names lose their namespaces and capitals too: a vector of Asset<meta::Currency> is
    // listed as vector<asset<currency>>.
    EXPECT_THAT(Run("cfg.members.printall TuningConfig"),
                ElementsAre("fields: ", "0 : speed float", "1 : title string", "2 : prizes vector<asset<currency>>",
                            "3 : ison bool", "4 : count int"));
    EXPECT_THAT(Run("cfg.members.printall consoleconfig"),
                ElementsAre("fields: ", "0 : enabledebugconsole bool", "1 : isautoenableifdebugbuild bool"));
}

// The cleaned name is what get accepts and what the listing prints. A part in angle brackets wins
// over the rest of the name; without one, underscores go and the letters are lowered.
TEST(RegexField, TakesThePropertyBetweenAngleBracketsOrDropsTheUnderscores) {
    EXPECT_EQ(ObjectConfigConsoleCommands::RegexField("_enableDebugConsole"), "enabledebugconsole");
    EXPECT_EQ(ObjectConfigConsoleCommands::RegexField("<Speed>k__BackingField"), "speed");
    EXPECT_EQ(ObjectConfigConsoleCommands::RegexField("Max_Count"), "maxcount");
    // The bracket need not be closed: everything after it is taken, and the underscore inside it
    // stays, so the result is c_d and not abcd.
    EXPECT_EQ(ObjectConfigConsoleCommands::RegexField("a_b<c_d"), "c_d");
}

// Allocators, comparators and deleters are template arguments that the library fills in by
// default, and none may show. A map of string to int, for instance, carries a comparator and an
// allocator besides the two types printed.
TEST(CleanTypeName, IsTheShortNameWithoutTheStandardLibrarysNoise) {
    EXPECT_EQ(ObjectConfigConsoleCommands::CleanTypeName(ValueTypeOf<std::string>), "string");
    EXPECT_EQ(ObjectConfigConsoleCommands::CleanTypeName(ValueTypeOf<std::vector<std::string>>), "vector<string>");
    EXPECT_EQ(ObjectConfigConsoleCommands::CleanTypeName(ValueTypeOf<std::map<std::string, int>>), "map<string, int>");
    EXPECT_EQ(ObjectConfigConsoleCommands::CleanTypeName(ValueTypeOf<std::optional<float>>), "optional<float>");
    EXPECT_EQ(ObjectConfigConsoleCommands::CleanTypeName(ValueTypeOf<Vector3>), "vector3");
    EXPECT_EQ(ObjectConfigConsoleCommands::CleanTypeName(ValueTypeOf<std::vector<Vector2Int>>), "vector<vector2int>");
    EXPECT_EQ(ObjectConfigConsoleCommands::CleanTypeName(ValueTypeOf<Quaternion>), "quaternion");
    EXPECT_EQ(ObjectConfigConsoleCommands::CleanTypeName(ValueTypeOf<Color>), "color");
    EXPECT_EQ(ObjectConfigConsoleCommands::CleanTypeName(ValueTypeOf<std::unique_ptr<Object>>), "unique_ptr<object>");
}

TEST_F(ObjectConfigConsoleCommandsTest, GetFindsAFieldByIndexOrCleanedNameAndReturnsItsValue) {
    // Two lines come out: the field under its cleaned name, then the bare value that the command
    // returns. Values are written as JSON, so a string keeps its quotes and the float 1 reads 1.0.
    EXPECT_THAT(Run("cfg.members.get tuningconfig 1"), ElementsAre(R"(title : "Tuning")", R"("Tuning")"));
    EXPECT_THAT(Run("cfg.members.get tuningconfig SPEED"), ElementsAre("speed : 1.0", "1.0"));
    // The typed name is cleaned in the same way as the described one, so _is_On and _isOn both
    // become ison.
    EXPECT_THAT(Run("cfg.members.get tuningconfig _is_On"), ElementsAre("ison : false", "false"));
    EXPECT_THAT(Run("cfg.members.get consoleconfig enabledebugconsole"),
                ElementsAre("enabledebugconsole : false", "false"));
}

TEST_F(ObjectConfigConsoleCommandsTest, SetsTakeTheRawNameOrTheIndex) {
    EXPECT_THAT(Run("cfg.members.set.bool consoleconfig enabledebugconsole true"), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(R"(cfg.members.set.bool: consoleconfig has no field "enabledebugconsole")"));
    // With false passed in, the answer follows _enableDebugConsole, which makes the written value
    // visible without a getter for the field.
    EXPECT_FALSE(ConsoleConfig::Instance()->EnablesConsoleIn(false));

    Run("cfg.members.set.bool consoleconfig _enabledebugconsole true");
    EXPECT_TRUE(ConsoleConfig::Instance()->EnablesConsoleIn(false));
    Run("cfg.members.set.bool consoleconfig 0 false");
    EXPECT_FALSE(ConsoleConfig::Instance()->EnablesConsoleIn(false));

    Run("cfg.members.set.int tuningconfig _COUNT 7");
    Run("cfg.members.set tuningconfig _speed 2.5");
    // The command line strips these quotes and keeps the space, and text that is not JSON is then
    // taken as a string.
    Run(R"(cfg.members.set tuningconfig title "Hard mode")");
    // The brackets hold the array together as one argument with its inner quotes intact. Index 2
    // is _prizes.
    Run(R"(cfg.members.set tuningconfig 2 ["Currencies/Coins"])");
    Run("cfg.members.set.bool tuningconfig 3 1");
    EXPECT_EQ(Tuning()._count, 7);
    EXPECT_EQ(Tuning()._speed, 2.5f);
    EXPECT_EQ(Tuning()._title, "Hard mode");
    ASSERT_THAT(Tuning()._prizes, SizeIs(1));
    EXPECT_EQ(Tuning()._prizes[0]->Name(), "Coins");
    EXPECT_TRUE(Tuning()._isOn);
}

TEST_F(ObjectConfigConsoleCommandsTest, AFieldThatCannotBeFoundOrTakeTheValueStaysAsItWas) {
    // Five fields make 0 to 4 the valid indices, so 5 is the first one refused. A speed of -1 is a
    // fine float but fails the AfterRead check, so the old value has to come back. The typed
    // commands do not convert between kinds: set.int cannot give 1 to a bool, although set.bool
    // reads 1 as true.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"cfg.members.get tuningconfig 5", "tuningconfig has no field 5; it has 5"},
        {"cfg.members.get tuningconfig -1", "tuningconfig has no field -1"},
        {"cfg.members.get tuningconfig pace", R"(tuningconfig has no field "pace")"},
        {"cfg.members.get nosuchconfig 0", R"(there is no configuration named "nosuchconfig")"},
        {"cfg.members.get 999 0", "there is no configuration 999"},
        {"cfg.members.set tuningconfig speed 2", R"(tuningconfig has no field "speed")"},
        {"cfg.members.set tuningconfig _speed fast", R"(_speed cannot take "fast")"},
        {"cfg.members.set tuningconfig _speed -1", "expected a _speed of 0 or more"},
        {"cfg.members.set tuningconfig _count 2.5", "_count cannot take 2.5"},
        {"cfg.members.set.int tuningconfig _isOn 1", "_isOn cannot take 1"},
        {"cfg.members.set.bool tuningconfig _count true", "_count cannot take true"},
        {R"(cfg.members.set tuningconfig _prizes ["Currencies/Coins", "Currencies/Gold"])", "Currencies/Gold"},
        {"cfg.members.set.int tuningconfig _count many", "expected a whole number"},
    };
    for (const auto& [line, error] : cases) {
        Run(line);
        // Exactly one error is expected for a line; a second one, or an error left by the line
        // before, fails the match.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(error))) << line;
    }
    EXPECT_EQ(Tuning()._speed, 1);
    EXPECT_EQ(Tuning()._count, 2);
    EXPECT_FALSE(Tuning()._isOn);
    // Coins exists and Gold does not; the list is refused as a whole, so Coins must not be left in
    // it.
    EXPECT_THAT(Tuning()._prizes, IsEmpty());
}

} // namespace
} // namespace fennick::console
