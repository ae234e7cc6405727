/*
 * Turns the command line into `PlayOptions`, fills in the folders left empty and hands over to
 * `app::Play`. Its result, or whatever is thrown on the way, becomes the exit code.
 */
#include "app/Play.h"
#include "app/WindowSize.h"
#include "engine/core/Log.h"
#include "platform/system/Process.h"

#include <CLI/CLI.hpp>

#include <cstdio>

using namespace fennick;

namespace {

int Run(int argc, char** argv) {
    app::PlayOptions options;
    CLI::App command("Fennick: defend the city from the monster.", "fennick");
    command.set_version_flag("--version", "Fennick " FENNICK_VERSION);
    command.add_option("--data-dir", options.dataFolder, "Where progress is saved, $XDG_DATA_HOME/fennick by default")
        ->type_name("DIR");
    command.add_option("--assets", options.assetFolder, "The game's assets, by default those beside the program")
        ->type_name("DIR");
    // The callback runs inside `parse`, so a size that `ParseWindowSize` refuses stops the program
    // before `Play` opens storage or a window.
    command.add_option("--size", "The size of the window, 540x960 by default")
        ->type_name("WxH")
        ->each([&](const std::string& text) { options.size = app::ParseWindowSize(text); });

    try {
        command.parse(argc, argv);
        // A relative folder is resolved against the working directory here, once, so a later
        // change of directory cannot move the saves.
        options.dataFolder = options.dataFolder.empty() ? platform::DefaultDataFolder() : absolute(options.dataFolder);
        if (options.assetFolder.empty()) {
            options.assetFolder = platform::ShippedAssetFolder();
        }
        platform::KeepFreedMemory();
        return app::Play(options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const CLI::ParseError& error) {
        // `--help` and `--version` also arrive here as parse errors, and `exit` prints their text
        // and returns 0. This handler must precede the one for `std::exception`, which is a base
        // of `ParseError`.
        return command.exit(error);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}

} // namespace

int main(int argc, char** argv) {
    // What fails before the log is set up, or in logging itself, still ends with a message.
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "fennick: %s\n", error.what());
    } catch (...) {
        std::fputs("fennick: unknown error\n", stderr);
    }
    return EXIT_FAILURE;
}
