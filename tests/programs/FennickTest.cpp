/*
 * Starts the built game as a child process on an X display and judges it from outside: by window
 * titles, pixels, exit codes and printed text. The fixture points the data folder at a temporary
 * one and steers the game to X, where Desktop looks for it. Shows() waits for a picture and leaves
 * the window it found in _window, so a test calls it before it resizes, clicks or closes.
 * ExitCode() comes before checks on the final output, since it waits for the game to end.
 */
#include "programs/Desktop.h"
#include "programs/Program.h"
#include "support/EngineTest.h"
#include "support/Environment.h"
#include "support/Eventually.h"

#include <csignal>

namespace fennick {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

/// The real program in a real window.
class FennickTest : public testing::Test {
protected:
    static constexpr unsigned long Red = 0xff0000;
    static constexpr unsigned long Green = 0x00ff00;

    /// Starts it on a red scene that a button in the top left corner turns green.
    static Program StartSwitch() {
        return Program({FENNICK_PROGRAM, "--assets", SourceFolder() / "tests/programs/assets", "--size", "180x320"});
    }

    /// Waits until the game's window shows a colour that `isWanted` at that point.
    template <class IsWanted>
    bool Shows(Program& game, Vector2Int point, IsWanted isWanted) {
        // The window is looked up afresh on each try, as it may not be there yet. Id 0 is no
        // window, so it has no colour and the wait goes on.
        const auto isShowing = [&] {
            _window = _desktop.Find("Fennick").value_or(0);
            const auto color = _desktop.ColorAt(_window, point);
            return color && isWanted(*color);
        };
        // A game that has ended also stops the wait, so a failed start is reported without using
        // up the time limit. The last check then tells the two outcomes apart.
        return Eventually([&] { return !game.IsRunning() || isShowing(); }) && game.IsRunning();
    }

    // The default point is the centre of the 180x320 window that StartSwitch() asks for.
    bool Shows(Program& game, unsigned long color, Vector2Int point = {90, 160}) {
        return Shows(game, point, [&](unsigned long shown) { return shown == color; });
    }

    void Xdotool(std::vector<std::string> words) {
        words.insert(words.begin(), "xdotool");
        Program tool(words);
        EXPECT_EQ(tool.ExitCode(), 0) << tool.Output();
    }

    // The pattern has to match the whole output, so the game may print just one line, and it must
    // start with "error: ". The words are part of a regular expression, not plain text.
    static void ExpectRefusal(Program&& game, const std::string& words) {
        EXPECT_EQ(game.ExitCode(), 1);
        EXPECT_THAT(game.Output(), MatchesRegex("error: [^\n]*" + words + "[^\n]*\n"));
    }

    // Declared before the variable that uses its path, because members are built in the order of
    // their declaration.
    TemporaryFolder _dataHome;
    ScopedVariable _dataHomeVariable{"XDG_DATA_HOME", _dataHome.Path()};
    ScopedVariable _noWayland{"WAYLAND_DISPLAY", std::nullopt};
    ScopedVariable _noChosenDriver{"SDL_VIDEODRIVER", std::nullopt};
    ScopedVariable _quiet{"ALSOFT_DRIVERS", "null"};
    Desktop _desktop;
    Desktop::WindowId _window = 0;
};

TEST_F(FennickTest, AClickArrivesInAResizedWindowAndCloseQuits) {
    Program game = StartSwitch();
    ASSERT_TRUE(Shows(game, Red)) << game.Output();
    const std::string window = std::to_string(_window);
    Xdotool({"windowsize", window, "300", "400"});
    // This point lies outside the first 180x320, so red here shows that the picture has grown with
    // the window.
    ASSERT_TRUE(Shows(game, Red, {295, 395})) << game.Output();

    Xdotool({"mousemove", "--window", window, "60", "90", "click", "1"});
    EXPECT_TRUE(Shows(game, Green)) << game.Output();

    _desktop.Close(_window);
    EXPECT_EQ(game.ExitCode(), 0) << game.Output();
}

TEST_F(FennickTest, SignalsQuitCleanly) {
    for (const int signal : {SIGINT, SIGTERM}) {
        Program game = StartSwitch();
        ASSERT_TRUE(Shows(game, Red)) << game.Output();
        game.Signal(signal);
        // Program reports death by a signal as 128 plus its number, such as 130 for SIGINT, so 0
        // means that the game caught the signal and ended by itself.
        EXPECT_EQ(game.ExitCode(), 0) << game.Output();
        // The next round looks for the same title and must not find this round's window.
        ASSERT_TRUE(Eventually([&] { return !_desktop.Find("Fennick"); }));
    }
}

TEST_F(FennickTest, TheShippedGameFitsASmallScreenAndNeedsNoSoundDevice) {
    const ScopedVariable noSound("ALSOFT_DRIVERS", "none");
    // With no options the game uses its own assets and size. Program starts it in an empty
    // temporary folder, so it cannot depend on the current directory to find them.
    Program game({FENNICK_PROGRAM});
    ASSERT_TRUE(Shows(game, {100, 100}, [](unsigned long color) { return color != 0; })) << game.Output();
    const Vector2 size = _desktop.SizeOf(_window);
    EXPECT_LE(size.y, 600);
    // 540 to 960 is 0.5625. At a height of 600, for example, a width of 338 gives 0.563, so
    // rounding to whole pixels stays within the tolerance.
    EXPECT_NEAR(size.x / size.y, 540.0 / 960, 0.01);

    _desktop.Close(_window);
    EXPECT_EQ(game.ExitCode(), 0);
    EXPECT_THAT(game.Output(), testing::AllOf(HasSubstr("silent"), HasSubstr("The first frame was shown "),
                                              Not(HasSubstr("error:")), Not(HasSubstr("exception:"))));
}

TEST_F(FennickTest, ASecondCopyIsRefused) {
    Program game = StartSwitch();
    ASSERT_TRUE(Shows(game, Red)) << game.Output();
    // This is the folder that the first copy reaches through XDG_DATA_HOME, so both want the same
    // data.
    ExpectRefusal(Program({FENNICK_PROGRAM, "--data-dir", _dataHome.Path() / "fennick"}), "already running");
    _desktop.Close(_window);
    EXPECT_EQ(game.ExitCode(), 0) << game.Output();
}

TEST_F(FennickTest, AnUnreadableStoreIsToldToThePlayerWhoThenPlaysOn) {
    WriteFile(_dataHome.Path() / "fennick/store.sqlite", std::string(4096, 'x'));
    Program game = StartSwitch();
    std::optional<Desktop::WindowId> box;
    // Titles are compared whole, so "Fennick" does not match the message box. Either window ends
    // the wait; if the game opens without the box, the next check fails at once.
    Eventually([&] { return (box = _desktop.Find("Fennick: saved progress")) || _desktop.Find("Fennick"); });
    ASSERT_TRUE(box) << game.Output();
    EXPECT_THAT(game.Output(), HasSubstr("cannot be read"));

    _desktop.Close(*box);
    ASSERT_TRUE(Shows(game, Red)) << game.Output();
    _desktop.Close(_window);
    EXPECT_EQ(game.ExitCode(), 0) << game.Output();
}

TEST_F(FennickTest, AGameThatCannotGoOnTellsThePlayerWhichFileIsBrokenAndQuits) {
    struct Case {
        std::string file;
        // Written over the file; without a value the file is deleted instead.
        std::optional<std::string> bytes;
        std::string box;
        std::string named;
    };
    const std::vector<Case> cases = {
        {"Scenes/Loading.json", std::nullopt, "Fennick: the game cannot start",
         "Scenes/Loading: there is no such scene"},
        {"Scenes/Game.json", R"({"objects": [)", "Fennick: the game cannot go on", "Scenes/Game.json: parse error"},
    };
    for (const Case& broken : cases) {
        SCOPED_TRACE(broken.file);
        TemporaryFolder copy;
        // A fresh copy for each case keeps the faults apart and the real assets untouched.
        std::filesystem::copy(SourceFolder() / "assets", copy.Path(), std::filesystem::copy_options::recursive);
        if (broken.bytes) {
            WriteFile(copy.Path() / broken.file, *broken.bytes);
        } else {
            std::filesystem::remove(copy.Path() / broken.file);
        }
        Program game({FENNICK_PROGRAM, "--assets", copy.Path(), "--size", "180x320"});
        std::optional<Desktop::WindowId> box;
        ASSERT_TRUE(Eventually([&] { return (box = _desktop.Find(broken.box)) || !game.IsRunning(); }))
            << game.Output();
        ASSERT_TRUE(box) << game.Output();
        _desktop.Close(*box);
        EXPECT_EQ(game.ExitCode(), 1);
        EXPECT_THAT(game.Output(), HasSubstr(broken.named));
    }
}

TEST_F(FennickTest, WhatItCannotDoWithoutIsNamedInOneSentence) {
    ExpectRefusal(Program({FENNICK_PROGRAM, "--assets", "/nowhere"}), "assets");
    ExpectRefusal(Program({FENNICK_PROGRAM, "--size", "540x"}), "WxH");
    {
        // Limited to this block, so that the display check below meets the missing display and not
        // this driver.
        const ScopedVariable noGl("SDL_VIDEODRIVER", "dummy");
        ExpectRefusal(StartSwitch(), "OpenGL ES 3");
    }
    const ScopedVariable noDisplay("DISPLAY", std::nullopt);
    ExpectRefusal(StartSwitch(), "no display");

    // DISPLAY is still unset here, so this also shows that the version can be printed without a
    // display.
    Program version({FENNICK_PROGRAM, "--version"});
    EXPECT_EQ(version.ExitCode(), 0);
    EXPECT_THAT(version.Output(), MatchesRegex("Fennick [0-9.]+\n"));
}

} // namespace
} // namespace fennick
