#include "app/WindowSize.h"
#include "engine/core/Log.h"
#include "platform/system/Process.h"
#include "playtest/Run.h"

#include <CLI/CLI.hpp>

#include <atomic>

using namespace fennick;

int main(int argc, char** argv) {
    playtest::Options options;
    CLI::App command("Runs a scene at 60 frames to the second, and fails if an error or exception is logged.");
    command.add_option("--scene", options.scene, "The scene; its folder is searched for assets before the game's")
        ->required()
        ->check(CLI::ExistingFile);
    command.add_option("--seconds", options.seconds, "How long to run it")->required()->check(CLI::Range(0.01, 1e6));
    command.add_option("--size", "The size of the screen, 540x960 by default")
        ->type_name("WxH")
        ->each([&](const std::string& text) { options.size = app::ParseWindowSize(text); });
    command.add_option("--shots", options.shotFolder, "Save screenshots here, named by frame")->type_name("DIR");
    command.add_option("--shot-interval", options.shotInterval, "Seconds between screenshots, 1 by default")
        ->check(CLI::Range(0.01, 1e6));
    command.add_flag("--window", options.showsWindow, "Show it in a window, in real time");
    command.add_flag("--debug-draw", options.showsDebugDrawing, "Show the rays and shapes drawn for developers");
    command.add_option("--tap", "Click there then, in pixels from the lower left corner; may be repeated")
        ->type_name("SECONDS:X,Y")
        ->take_all()
        ->each([&](const std::string& text) { options.taps.push_back(playtest::Tap::Parse(text)); });

    std::atomic<int> failures = 0;
    const LogTap counter([&](const LogEntry& entry) { failures += entry.level >= LogLevel::Error; });
    try {
        command.parse(argc, argv);
        platform::KeepFreedMemory();
        playtest::Run(options);
    } catch (const CLI::ParseError& error) {
        return command.exit(error);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
    return failures > 0 ? EXIT_FAILURE : EXIT_SUCCESS;
}
