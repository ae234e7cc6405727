#pragma once

#include "engine/data/Forward.h"

#include <cstdint>

namespace fennick::inline engine {

class DataReader;
class DataWriter;

/// The world's axes along or about which a body is kept from moving. They combine with `|`.
enum class Freeze : std::uint8_t {
    None = 0,
    PositionX = 1,
    PositionY = 2,
    PositionZ = 4,
    Position = 7,
    RotationX = 8,
    RotationY = 16,
    RotationZ = 32,
    Rotation = 56,
    All = 63,
};

constexpr Freeze operator|(Freeze a, Freeze b) {
    return static_cast<Freeze>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

constexpr bool Includes(Freeze set, Freeze axes) {
    return (set | axes) == set;
}

/// A list of the members' names.
template <>
struct Codec<Freeze> {
    static void Read(Freeze& freeze, const DataReader& data);
    static void Write(Freeze freeze, const DataWriter& data);
};

} // namespace fennick::inline engine
