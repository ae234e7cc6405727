#pragma once

#include "engine/math/Color.h"

#include <cstdint>

namespace fennick::inline engine {

/// A `Color` in a byte per channel, as textures and vertices hold it.
struct PackedColor {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    bool operator==(const PackedColor&) const = default;
};

constexpr PackedColor Pack(const Color& color) {
    const auto byte = [](float value) {
        return static_cast<std::uint8_t>(value > 0 ? Clamp01(value) * 255 + 0.5f : 0);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

constexpr Color Unpack(PackedColor color) {
    const auto unit = [](std::uint8_t value) { return static_cast<float>(value) / 255; };
    return {unit(color.r), unit(color.g), unit(color.b), unit(color.a)};
}

} // namespace fennick::inline engine
