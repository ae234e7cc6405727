#pragma once

#include "engine/data/Forward.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace fennick::inline engine {

class DataReader;
class DataWriter;

inline constexpr int LayerCount = 32;

/// The number of the layer that the project's settings give that name. Throws for a name they do not have.
int LayerNamed(std::string_view name);

/// Data gives a layer by name.
int ReadLayer(const DataReader& data);

/// A set of layers. The default is empty.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask Everything() { return {~0U}; }
    static constexpr LayerMask Of(int layer) { return {layer >= 0 && layer < LayerCount ? 1U << layer : 0}; }
    static LayerMask Named(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

/// A list of layer names, or `{"except": [names]}`.
template <>
struct Codec<LayerMask> {
    static void Read(LayerMask& mask, const DataReader& data);
    static void Write(LayerMask mask, const DataWriter& data);
};

} // namespace fennick::inline engine
