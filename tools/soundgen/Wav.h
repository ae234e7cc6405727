#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace fennick::soundgen {

/// A mono 16-bit recording.
struct WavFile {
    int rate = 22050;
    std::vector<std::int16_t> samples;
};

void WriteWav(const std::filesystem::path& file, const WavFile& wav);

/// Nothing when the file is missing or is not a mono 16-bit PCM WAV.
std::optional<WavFile> ReadWav(const std::filesystem::path& file);

} // namespace fennick::soundgen
