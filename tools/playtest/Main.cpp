/*
 * Turns the command line into one of two runs: a scene played for a set time, or battles played
 * through taps. Options fill two structures, one for each mode, and the few that both modes share
 * are parsed into the scene's and copied across before battles start. A battle run prints JSON
 * lines to standard output and fails only if it gets stuck or throws, while a scene run also fails
 * on any error logged along the way.
 */
#include "app/WindowSize.h"
#include "engine/core/Log.h"
#include "platform/system/Process.h"
#include "playtest/Battles.h"
#include "playtest/Run.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <atomic>
#include <cstdio>

using namespace fennick;

int main(int argc, char** argv) {
    playtest::Options options;
    playtest::BattleOptions battles;
    CLI::App command("Runs a scene at 60 frames to the second, and fails if an error or exception is logged; or plays "
                     "the game through taps, from its loading screen, a battle after another.");
    auto* scene =
        command.add_option("--scene", options.scene, "The scene; its folder is searched for assets before the game's")
            ->check(CLI::ExistingFile);
    auto* seconds =
        command.add_option("--seconds", options.seconds, "How long to run the scene")->check(CLI::Range(0.01, 1e6));
    auto* player = command.add_option("--player", battles.player, "Play the game: idle, steady or random")
                       ->check(CLI::IsMember({"idle", "steady", "random"}));
    command
        .add_option("--skip", battles.skipped,
                    "Skills that a steady player never buys: Squad, Sniper, Mines, Helicopter")
        ->take_all();
    command.add_option("--battles", battles.battles, "How many battles to play, 1 by default")
        ->check(CLI::Range(1, 100000));
    command.add_option("--seed", battles.seed,
                       "The seed of the game's random source and of the player's, 0 by default");
    command.add_option("--data-dir", battles.dataFolder, "Where the game saves its progress")->type_name("DIR");
    command.add_option("--assets", battles.assetFolder, "The game's assets, by default those beside the program")
        ->type_name("DIR");
    command.add_option("--battle-limit", battles.battleLimit,
                       "Game seconds without a finished battle after which the run is stuck, 900 by default");
    // The callback runs only for a value that was given, so without the option the size keeps its
    // default.
    command.add_option("--size", "The size of the screen, 540x960 by default")
        ->type_name("WxH")
        ->each([&](const std::string& text) { options.size = app::ParseWindowSize(text); });
    command.add_option("--shots", options.shotFolder, "Save screenshots here")->type_name("DIR");
    // Leaving the option out keeps the interval at 0, which means no strip; the range applies only
    // to a value given, so an explicit 0 is refused.
    command
        .add_option("--strip", battles.stripInterval,
                    "Also keep a battle's frames, this many seconds apart, as strip-<battle>-<frame>.png")
        ->check(CLI::Range(0.05, 60.0));
    command.add_option("--shot-interval", options.shotInterval, "Seconds between a scene's screenshots, 1 by default")
        ->check(CLI::Range(0.01, 1e6));
    command.add_flag("--window", options.showsWindow, "Show the scene in a window, in real time");
    command.add_flag("--debug-draw", options.showsDebugDrawing, "Show the rays and shapes drawn for developers");
    auto* draws = command.add_flag("--draw", battles.draws, "Draw every frame of the battles, and tell what it cost");
    auto* timesDraws = command.add_flag("--time-draws", options.timesDraws,
                                        "Draw every frame of the scene, and print how long drawing took");
    // Each use of the option adds a tap to the list, where a plain option would hold a single
    // value.
    command.add_option("--tap", "Click there then, in pixels from the lower left corner; may be repeated")
        ->type_name("SECONDS:X,Y")
        ->take_all()
        ->each([&](const std::string& text) { options.taps.push_back(playtest::Tap::Parse(text)); });
    // Keys and typed text end up in the same list; the flag passed to `Parse` tells them apart.
    command.add_option("--key", "Press and release that key then, such as Return or Backquote; may be repeated")
        ->type_name("SECONDS:KEY")
        ->take_all()
        ->each([&](const std::string& text) { options.keystrokes.push_back(playtest::Keystroke::Parse(text, false)); });
    command.add_option("--text", "Type that text then; may be repeated")
        ->type_name("SECONDS:TEXT")
        ->take_all()
        ->each([&](const std::string& text) { options.keystrokes.push_back(playtest::Keystroke::Parse(text, true)); });
    // `--scene` and `--seconds` need each other, so neither is accepted alone, and a scene cannot
    // be combined with a player. The two drawing flags are each tied to their own mode.
    scene->needs(seconds)->excludes(player);
    timesDraws->needs(scene);
    draws->needs(player);
    seconds->needs(scene);

    // Declared before the tap that refers to it, so it outlives the tap; atomic, so entries logged
    // from several threads are all counted. Both come before parsing, so errors logged from there
    // on count too.
    std::atomic<int> failures = 0;
    const LogTap counter([&](const LogEntry& entry) { failures += entry.level >= LogLevel::Error; });
    try {
        command.parse(argc, argv);
        // Either option will do, so neither can be marked as required on its own. Throwing the
        // library's own error sends this case through the same handler as any other bad command
        // line.
        if (scene->count() == 0 && player->count() == 0) {
            throw CLI::RequiredError("--scene or --player");
        }
        platform::KeepFreedMemory();
        if (player->count() > 0) {
            // Checked by hand because only a battle run needs the folder; a scene runs without it.
            if (battles.dataFolder.empty()) {
                throw CLI::RequiredError("--data-dir");
            }
            // Fixed against the current folder now, so a later change of working directory cannot
            // make a relative path point elsewhere.
            battles.dataFolder = absolute(battles.dataFolder);
            battles.assetFolder =
                battles.assetFolder.empty() ? platform::ShippedAssetFolder() : absolute(battles.assetFolder);
            // `--size` and `--shots` were parsed into the scene's options, so without these copies
            // a battle run would ignore them.
            battles.size = options.size;
            battles.shotFolder = options.shotFolder;
            // Doubled braces print as single ones, so 812.4 comes out as {"start_ms":812}. The
            // flush hands the line to a program reading through a pipe at once.
            battles.started = [](double milliseconds) {
                std::fputs(fmt::format("{{\"start_ms\":{:.0f}}}\n", milliseconds).c_str(), stdout);
                std::fflush(stdout);
            };
            // The battles' lines tell of their errors; only a run that could not go on fails.
            const bool isDone = playtest::PlayBattles(battles, [](const playtest::BattleReport& battle) {
                // Flushed after each battle, so the finished ones are already out if a later one
                // gets stuck.
                std::fputs((battle.ToJson() + "\n").c_str(), stdout);
                std::fflush(stdout);
            });
            return isDone ? EXIT_SUCCESS : EXIT_FAILURE;
        }
        playtest::Run(options);
    } catch (const CLI::ParseError& error) {
        // Help arrives here as well: `exit` prints the text or the message and returns 0 for help,
        // nonzero for a mistake. This handler has to stand before the general one, which would
        // otherwise catch these too.
        return command.exit(error);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
    // Only a scene run gets this far. Warnings do not count, but a single entry at error level or
    // above fails the run even though it reached its end.
    return failures > 0 ? EXIT_FAILURE : EXIT_SUCCESS;
}
