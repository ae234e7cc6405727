#pragma once

#include <filesystem>
#include <string>

namespace fennick::citygen {

struct Options {
    std::filesystem::path assetFolder = FENNICK_SOURCE_ASSETS;
    /// Every level when empty.
    std::string only;
    /// Compares with the files that are there instead of writing them.
    bool check = false;
};

/// Reads `CityGen/Cities` and writes each city and the base under `Levels/`. Gives the number of files that differ
/// from what it wrote, which with `check` it leaves as they are.
int Generate(const Options& options);

} // namespace fennick::citygen
