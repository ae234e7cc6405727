/*
 * Drives the console window by keys and typed text and reads the outcome from the scene: the text
 * of the Input field and the active lines under Log. SpawnConsole has to run before the static
 * helpers, which find the window in the world and dereference it at once. The window starts
 * closed, so a test opens it with the backquote key before typing a command. Log entries made
 * while it is closed are shown once it opens.
 */
#include "console/overlay/ConsoleWindow.h"

#include "../ConsoleFixture.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/TextField.h"
#include "engine/data/Assets.h"
#include "engine/device/Screen.h"
#include "meta/economic/currencies/Currency.h"
#include "sandbox/damage/Damageable.h"
#include "session/game/ApplicationConfig.h"

namespace fennick::console {
namespace {

using namespace testing;

class ConsoleWindowTest : public ConsoleFixture {
protected:
    void SetUp() override {
        ConsoleFixture::SetUp();
        Screen::Get().Resize({540, 960});
        // So that a release build has it too.
        WriteAsset("Configs/ConsoleConfig", R"({"type": "ConsoleConfig", "_enableDebugConsole": true})");
    }

    // The extra fields are pasted straight after the type, so they must start with a comma, as in
    // the test of the colours. Left empty, the JSON is still complete.
    ConsoleWindow& SpawnConsole(std::string_view windowFields = "") {
        SceneObject& screen = Spawn(fmt::format(
            R"({{"name": "Screen", "components": [{{"type": "Canvas"}}], "children": [
                {{"name": "Console", "template": "Templates/UI/DeveloperConsole",
                  "components": [{{"type": "ConsoleWindow"{}}}]}}]}})",
            windowFields));
        Step();
        return screen.FindChild("Console")->Require<ConsoleWindow>();
    }

    // Return runs the line; the field must already be editing, which opening the console sees to.
    void Type(std::string line) {
        TypeText(std::move(line));
        TapKey(Key::Return);
    }

    /// What a real keyboard sends for the key: the key, and its letter.
    void PressBackquote() { Play({KeyEvent{Key::Backquote, true}, TextEvent{"`"}, KeyEvent{Key::Backquote, false}}); }

    static SceneObject& Panel() { return *World::Get().Find<ConsoleWindow>()->Owner().FindChild("Panel"); }
    static TextField& InputLine() { return Panel().FindChild("Input")->Require<TextField>(); }
    static SceneObject& Lines() { return *Panel().FindChild("Log")->FindChild("Lines"); }

    /// The colour of plain entries.
    static Color PlainColor() { return Lines().FindChild("Line")->Require<Text>().GetColor(); }

    /// The texts of the lines that the log shows, oldest first, with their colours.
    static std::vector<std::pair<std::string, Color>> ShownLines() {
        std::vector<std::pair<std::string, Color>> shown;
        for (const Handle<SceneObject>& line : Lines().Children()) {
            // The container may hold line objects that are switched off; those are not on show and
            // are left out.
            if (line->IsActive()) {
                const Text& text = line->Require<Text>();
                shown.emplace_back(text.GetText(), text.GetColor());
            }
        }
        return shown;
    }

    static std::vector<std::string> ShownTexts() {
        std::vector<std::string> texts;
        for (const auto& [text, color] : ShownLines()) {
            texts.push_back(text);
        }
        return texts;
    }
};

TEST_F(ConsoleWindowTest, TypedCommandsChangeACurrencyAConfigurationFieldAndThePlayer) {
    Spawn(R"({"name": "Hero", "components": [{"type": "Damageable", "_maxHp": 10},
                                             {"type": "SinglePlayer", "Damageable": "#Damageable"}]})");
    SpawnConsole();
    TapKey(Key::Backquote);
    Type("meta.currency.add Coins 25");
    Type("cfg.members.set applicationconfig TargetFrameRate 30");
    Type("g.player.kill");
    Type("cfg.members.get applicationconfig TargetFrameRate");

    const auto& coins = Assets::Get().Load<meta::Currency>("Currencies/Coins");
    // Measured from the asset's own start count, so the test holds whatever amount the currency
    // begins with.
    EXPECT_EQ(coins.Count(), coins.StartCount() + 25);
    EXPECT_EQ(session::ApplicationConfig::Instance()->TargetFrameRate(), 30);
    EXPECT_FALSE(World::Get().FindRoot("Hero")->Require<sandbox::Damageable>().IsAlive());
    // A superset, because the log also holds the other commands and whatever they print.
    EXPECT_THAT(ShownTexts(),
                IsSupersetOf({"> meta.currency.add Coins 25", "> g.player.kill", "targetframerate : 30", "30"}));
    EXPECT_EQ(InputLine().GetText(), "");
    // Editing goes on after Return, which is what lets several lines be typed in a row.
    EXPECT_TRUE(InputLine().IsEditing());
}

TEST_F(ConsoleWindowTest, TheBackquoteKeyOpensAndClosesItAndIsNeverTyped) {
    ConsoleWindow& console = SpawnConsole();
    EXPECT_FALSE(console.IsOpen());
    // Typed while the console is closed; the check for exactly cfg. further down would fail if any
    // of it had reached the field.
    TypeText("unheard");
    PressBackquote();
    EXPECT_TRUE(console.IsOpen());
    EXPECT_TRUE(InputLine().IsEditing());
    TypeText("cfg.");
    PressBackquote();
    EXPECT_FALSE(console.IsOpen());
    // A closed console must give the keyboard back, or the rest of the game would hear no keys.
    EXPECT_FALSE(Input::Get().IsKeyboardClaimed());
    PressBackquote();
    // A half-typed line survives closing and reopening, and neither press has left its own
    // character in it.
    EXPECT_EQ(InputLine().GetText(), "cfg.");
    // The character is dropped even in the middle of other text, so the line becomes cfg.printall.
    TypeText("print`all");
    EXPECT_EQ(InputLine().GetText(), "cfg.printall");
}

TEST_F(ConsoleWindowTest, TheArrowsWalkThroughTheLinesRunBefore) {
    SpawnConsole();
    TapKey(Key::Backquote);
    Type("meta.currency.printall");
    Type("events.win");
    // The repeat is remembered once: the first Up gives events.win and the second already gives
    // meta.currency.printall. A third Up stays at the oldest line, and going Down past the newest
    // gives an empty one.
    Type("events.win");
    std::vector<std::string> recalled;
    for (const Key key : {Key::UpArrow, Key::UpArrow, Key::UpArrow, Key::DownArrow, Key::DownArrow}) {
        TapKey(key);
        recalled.push_back(InputLine().GetText());
    }
    EXPECT_THAT(recalled,
                ElementsAre("events.win", "meta.currency.printall", "meta.currency.printall", "events.win", ""));
    TapKey(Key::UpArrow);
    TapKey(Key::Return);
    // The recalled line runs like a typed one, so events.win is echoed three times although the
    // history holds it once.
    EXPECT_THAT(ShownTexts(), ElementsAre("> meta.currency.printall", "0 : Coins", "1 : Energy", "> events.win",
                                          "> events.win", "> events.win"));
}

TEST_F(ConsoleWindowTest, ShowsTheLatestLogEntriesInTheirColours) {
    // Room for three lines and four entries to come, so the oldest, first, must fall out.
    SpawnConsole(R"(, "_maxLines": 3, "_errorColor": "#ff0000", "_warningColor": "#ffff00")");
    Log::Info("first");
    Log::Warning("careful");
    Step();
    Log::Info("plain");
    Log::Error("broken");
    Step();
    // Takes away the error logged on purpose, so that the check at the end sees only the one from
    // the unknown command.
    TakeErrors();
    EXPECT_THAT(ShownLines(), IsEmpty());
    TapKey(Key::Backquote);
    EXPECT_THAT(ShownLines(), ElementsAre(Pair("careful", Color{1, 1, 0, 1}), Pair("plain", PlainColor()),
                                          Pair("broken", Color{1, 0, 0, 1})));

    Type("nonsense here");
    // The echo and the error are two new entries, which push out careful and plain and leave
    // broken at the top.
    EXPECT_THAT(ShownLines(), ElementsAre(Pair("broken", _), Pair("> nonsense here", _),
                                          Pair(R"(There is no command "nonsense")", Color{1, 0, 0, 1})));
    EXPECT_THAT(TakeErrors(), ElementsAre(R"(There is no command "nonsense")"));
}

} // namespace
} // namespace fennick::console
