/*
 * Turns the command line into options for the recipe cooker and the cooker's count into an exit
 * code; arguments left out keep the struct's defaults.
 */
#include "soundgen/Generate.h"

#include <CLI/CLI.hpp>

#include <iostream>

using namespace fennick;

int main(int argc, char** argv) {
    soundgen::Options options;
    CLI::App command("Synthesises the game's sounds from their recipes and writes them as WAV files.");
    command.add_option("--recipes", options.recipeFolder, "The folder of recipes")->check(CLI::ExistingDirectory);
    command.add_option("--out", options.soundFolder, "Where the WAV files go");
    command.add_option("--only", options.only, "Make only this recipe, such as RoarTuvvy");
    command.add_flag("--describe", options.describe, "Print each clip's level and brightness over time");
    command.add_flag("--check", options.check, "Fail when a committed clip differs from what would be written");
    try {
        command.parse(argc, argv);
        // Differing clips fail the run only with --check; a plain run that changes files still
        // exits with 0.
        return soundgen::Generate(options) > 0 && options.check ? 1 : 0;
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for --help, for which exit prints the text and gives 0.
        return command.exit(error);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
