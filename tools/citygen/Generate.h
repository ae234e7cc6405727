#pragma once

#include <filesystem>
#include <string>

namespace fennick::citygen {

struct Options {
    std::filesystem::path assetFolder = FENNICK_SOURCE_ASSETS;
    /// Every level when empty.
    std::string only;
};

/// Reads `CityGen/Cities` and writes each city and the base under `Levels/`.
void Generate(const Options& options);

} // namespace fennick::citygen
