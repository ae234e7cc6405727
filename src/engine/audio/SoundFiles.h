#pragma once

#include "engine/device/SoundOutput.h"

#include <span>

namespace fennick::inline engine {

// Both throw a `DataError` that says what was expected.

SoundSamples DecodeOgg(std::span<const std::byte> file);

/// Takes 16-bit PCM only.
SoundSamples DecodeWav(std::span<const std::byte> file);

} // namespace fennick::inline engine
