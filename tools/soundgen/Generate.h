#pragma once

#include <filesystem>
#include <string>

namespace fennick::soundgen {

struct Options {
    std::filesystem::path recipeFolder = FENNICK_SOURCE_DIR "/tools/soundgen/recipes";
    std::filesystem::path soundFolder = FENNICK_SOURCE_DIR "/assets/Sounds";
    /// Every recipe when empty.
    std::string only;
    /// Compares with the files that are there instead of writing them.
    bool check = false;
    /// Prints each clip's level and brightness over time as well.
    bool describe = false;
};

/// Cooks every recipe into the sound folder and prints a table of the clips' measures. Gives the number of clips that
/// differ from what is there (with `check`, which leaves the files as they are, also the WAV files that no recipe
/// makes).
int Generate(const Options& options);

} // namespace fennick::soundgen
