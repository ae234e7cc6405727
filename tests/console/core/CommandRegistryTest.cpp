/*
 * Follows a console line from text to result: SplitCommandLine cuts it into words, the registry
 * picks a command by name and arguments, parsers turn the words into values, and what the command
 * returns is printed. SoundCommands and PlainCommands are small command classes whose effects land
 * in Calls and Volume. These are namespace variables because the commands are static functions,
 * and SetUp resets both. The splitter, the built-in parsers and the caching parser are also tested
 * alone.
 */
#include "console/core/CommandRegistry.h"

#include "console/core/BuiltInParsers.h"
#include "console/core/CommandLine.h"
#include "engine/core/Errors.h"
#include "support/EngineTest.h"

namespace fennick::console {
namespace {

using namespace testing;

std::vector<std::string> Calls;
int Volume = 3;

class SoundCommands {
public:
    // Put in front of each name declared below, so say is run as sound.say. PlainCommands has no
    // prefix and its ping is run bare.
    static constexpr std::string_view Prefix = "sound.";

    static void Declare(CommandGroup& commands) {
        commands.Command("say", &Say)
            .Command("add", &AddNumbers)
            .Command("add", &AddTexts)
            .Property("volume", &GetVolume, &SetVolume)
            .Command("half", &Half)
            .Command("loud", &IsLoud)
            .Command("break", &Break);
    }

    static void Say(std::string text) { Calls.push_back(text); }
    static int AddNumbers(int a, int b) { return a + b; }
    static std::string AddTexts(std::string a, std::string b) { return a + b; }
    static int GetVolume() { return Volume; }
    static void SetVolume(int volume) { Volume = volume; }
    static float Half(float value) { return value / 2; }
    static bool IsLoud() { return Volume > 5; }
    // The exception must not leave Execute; it becomes an error that starts with the command's
    // name.
    static void Break() { throw InvalidOperationError("the speaker is broken"); }
};

class PlainCommands {
public:
    static void Declare(CommandGroup& commands) {
        // The plus turns the lambda into a plain function pointer, the same kind of argument as
        // &Say above. This works because the lambda captures nothing.
        commands.Command("ping", +[] { Calls.emplace_back("pong"); });
    }
};

class CommandRegistryTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Calls.clear();
        Volume = 3;
        _registry.Declare<SoundCommands>();
        _registry.Declare<PlainCommands>();
    }

    /// What running the line printed, less its echo.
    std::vector<std::string> Run(std::string_view line) {
        TakeMessages();
        // Keeps the answer for the latest line: true if a command ran to its end, false after an
        // error or a blank line.
        _isDone = _registry.Execute(line);
        std::vector<std::string> printed = TakeMessages();
        // The echo is removed only if it is the first message and repeats the line exactly, so
        // other output is never lost.
        if (!printed.empty() && printed.front() == fmt::format("> {}", line)) {
            printed.erase(printed.begin());
        }
        return printed;
    }

    CommandRegistry _registry;
    bool _isDone = false;
};

TEST_F(CommandRegistryTest, NamesCommandsAfterTheirClassAndPrintsWhatTheyReturn) {
    EXPECT_THAT(Run("sound.add 2 3"), ElementsAre("5"));
    EXPECT_THAT(Run("sound.add 2 three"), ElementsAre("2three"));
    EXPECT_THAT(Run("sound.half 3"), ElementsAre("1.5"));
    EXPECT_THAT(Run("sound.loud"), ElementsAre("false"));
    EXPECT_THAT(Run(R"(  sound.say   "a b"  )"), IsEmpty());
    EXPECT_THAT(Run("ping"), IsEmpty());
    // Speaks for ping alone, the last line run.
    EXPECT_TRUE(_isDone);
    EXPECT_THAT(Calls, ElementsAre("a b", "pong"));
}

TEST_F(CommandRegistryTest, APropertyIsReadWithoutAnArgumentAndWrittenWithOne) {
    EXPECT_THAT(Run("sound.volume"), ElementsAre("3"));
    EXPECT_THAT(Run("sound.volume 9"), IsEmpty());
    EXPECT_EQ(Volume, 9);
    EXPECT_THAT(Run("sound.loud"), ElementsAre("true"));
}

TEST_F(CommandRegistryTest, AWrongLineIsAnErrorAndRunsNothing) {
    // The usage error names both forms of the property. 2147483648 is one more than the largest
    // int, so it is refused rather than wrapped. The last case does find its command, which then
    // throws.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"sound.mute", R"(There is no command "sound.mute")"},
        {"say hello", R"(There is no command "say")"},
        {"sound.volume 1 2", "sound.volume does not take 2 argument(s); use sound.volume or sound.volume <int>"},
        {"sound.volume loud",
         R"(sound.volume <int>: argument 1: expected a whole number that fits an int, found "loud")"},
        {"sound.volume 1.5", "argument 1: expected a whole number"},
        {"sound.volume 2147483648", "argument 1: expected a whole number"},
        {R"(sound.say "hello)", "a quote is left open"},
        {"sound.break", "sound.break: the speaker is broken"},
    };
    for (const auto& [line, error] : cases) {
        EXPECT_THAT(Run(line), IsEmpty()) << line;
        EXPECT_FALSE(_isDone) << line;
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(error))) << line;
    }
    EXPECT_EQ(Volume, 3);
    EXPECT_THAT(Calls, IsEmpty());
}

TEST_F(CommandRegistryTest, AnEmptyLineIsNoCommand) {
    EXPECT_THAT(Run("   "), IsEmpty());
    EXPECT_FALSE(_isDone);
}

TEST(BuiltInParsers, ReadOnlyWhatIsWhollyTheirType) {
    IntParser ints;
    FloatParser floats;
    BoolParser bools;
    ValueParser values;
    EXPECT_EQ(std::any_cast<int>(ints.Parse("+7")), 7);
    // The lowest int has to be read whole: its digits without the sign would not fit an int.
    EXPECT_EQ(std::any_cast<int>(ints.Parse("-2147483648")), -2147483648);
    EXPECT_EQ(std::any_cast<float>(floats.Parse("1e-3")), 1e-3f);
    EXPECT_EQ(std::any_cast<float>(floats.Parse("-4")), -4);
    EXPECT_TRUE(std::any_cast<bool>(bools.Parse("TRUE")));
    EXPECT_FALSE(std::any_cast<bool>(bools.Parse("0")));
    // Refused are trailing letters, hexadecimal, a leading space, a fraction and doubled signs;
    // nothing is trimmed or cut short.
    for (const char* text : {"", "7x", "0x10", " 7", "1.0", "+-3", "++3"}) {
        EXPECT_THROW(ints.Parse(text), ArgumentError) << text;
    }
    // 1e99 is a well-formed number but too large for a float. Infinity and not-a-number are
    // refused even when spelled out.
    for (const char* text : {"", "nan", "inf", "1e99", "1,5", "+-4"}) {
        EXPECT_THROW(floats.Parse(text), ArgumentError) << text;
    }
    for (const char* text : {"", "yes", "2"}) {
        EXPECT_THROW(bools.Parse(text), ArgumentError) << text;
    }
    // Text that is JSON keeps its structure and is written back without spaces; other text becomes
    // a JSON string, so a path needs no quotes.
    EXPECT_EQ(std::any_cast<Document>(values.Parse("[1, true]")).Text(), "[1,true]");
    EXPECT_EQ(std::any_cast<Document>(values.Parse("Levels/Level1")).Text(), R"("Levels/Level1")");
}

TEST(CommandLine, SplitsAtSpacesOutsideQuotes) {
    // A pair of quotes with nothing inside still makes an empty word, and quotes in the middle of
    // a word join on to it, so the last one reads xy z.
    EXPECT_THAT(SplitCommandLine(R"(cfg.members.set  "save config"  name "" x"y z")"),
                ElementsAre("cfg.members.set", "save config", "name", "", "xy z"));
    // Inside brackets the quotes are kept, because the piece is JSON, and a bracket within a
    // string does not close it. In the last word the quote comes first, so its bracket is ordinary
    // text.
    EXPECT_THAT(SplitCommandLine(R"(set [1, "a ]"] {"b": [2]} "[3")"),
                ElementsAre("set", R"([1, "a ]"])", R"({"b": [2]})", "[3"));
    EXPECT_THAT(SplitCommandLine(" \t "), IsEmpty());
    // Two brackets are opened and one is closed.
    EXPECT_THROW(SplitCommandLine("set [1, [2]"), ArgumentError);
}

/// Finds a root by name, and counts how often it had to look.
class RootParser final : public CachedParser<Handle<SceneObject>> {
public:
    std::string TypeName() const override { return "root"; }

    int looks = 0;

private:
    Handle<SceneObject> ParseValue(std::string_view text) override {
        // Parse comes here only when it has no live object kept for the text, so this counts the
        // misses.
        ++looks;
        return World::Get().FindRoot(text);
    }
};

class CachedParserTest : public EngineTest {};

TEST_F(CachedParserTest, KeepsWhatItReadUntilTheObjectIsGone) {
    RootParser parser;
    SceneObject& first = World::Get().Create("Box");
    EXPECT_EQ(std::any_cast<Handle<SceneObject>>(parser.Parse("Box")).Get(), &first);
    EXPECT_EQ(std::any_cast<Handle<SceneObject>>(parser.Parse("Box")).Get(), &first);
    EXPECT_EQ(parser.looks, 1);

    // The object goes and its handle empties. The new object takes the same name on purpose of the
    // lookup: a cache that trusted the text alone would hand back the dead handle, and looks would
    // stay at 1.
    Destroy(first);
    Step();
    SceneObject& second = World::Get().Create("Box");
    EXPECT_EQ(std::any_cast<Handle<SceneObject>>(parser.Parse("Box")).Get(), &second);
    EXPECT_EQ(parser.looks, 2);
}

} // namespace
} // namespace fennick::console
