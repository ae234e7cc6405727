/*
 * Runs the generator once with the options from the command line and puts the outcome in the exit
 * code: 1 for a difference under `--check`, an exception or a logged error.
 */
#include "citygen/Generate.h"
#include "engine/core/Log.h"

#include <CLI/CLI.hpp>

#include <atomic>
#include <iostream>

using namespace fennick;

int main(int argc, char** argv) {
    citygen::Options options;
    CLI::App command("Lays out the cities and the player's base from their seeded configurations and writes the "
                     "level files.");
    command.add_option("--assets", options.assetFolder, "The game's asset folder")->check(CLI::ExistingDirectory);
    command.add_option("--only", options.only, "Write only this level, such as Level2");
    command.add_flag("--check", options.check, "Fail when a committed level differs from what would be written");

    std::atomic<int> failures = 0;
    // Errors that are logged and not thrown fail the run too, through the count read at the end.
    const LogTap counter([&](const LogEntry& entry) { failures += entry.level >= LogLevel::Error; });
    try {
        command.parse(argc, argv);
        if (citygen::Generate(options) > 0 && options.check) {
            return 1;
        }
    } catch (const CLI::ParseError& error) {
        // `--help` arrives here as well, and `exit` prints the text and gives 0 for it.
        return command.exit(error);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
