/*
 * Turns layer numbers into 32-bit masks and tests masks for a layer. Building and testing share
 * one private bit function, so both wrap a number outside 0 to 31 in the same way.
 */
#pragma once

#include "engine/scene/Layers.h"

#include <span>

namespace fennick::foundation {

/// Builds and reads layer masks. A layer beyond 0 to 31 counts as its remainder by 32.
struct LayerMaskHelper {
    static LayerMask MakeMask(std::span<const int> layers) {
        LayerMask mask;
        for (const int layer : layers) {
            // OR lets a layer be listed twice without effect, and an empty list leaves the mask as
            // it was constructed.
            mask.bits |= Bit(layer);
        }
        return mask;
    }

    static LayerMask MakeMask(std::initializer_list<int> layers) { return MakeMask(std::span(layers)); }
    static LayerMask OnlyIncluding(std::span<const int> layers) { return MakeMask(layers); }
    static LayerMask OnlyIncluding(std::initializer_list<int> layers) { return MakeMask(layers); }
    static LayerMask EverythingBut(std::span<const int> layers) { return ~MakeMask(layers); }
    static LayerMask EverythingBut(std::initializer_list<int> layers) { return ~MakeMask(layers); }

    static LayerMask Everything() { return LayerMask::Everything(); }

    /// Layer 0 alone.
    static LayerMask Default() { return LayerMask::Of(0); }
    static LayerMask Nothing() { return {}; }

    static bool ContainsLayer(LayerMask layerMask, int layer) { return (layerMask.bits & Bit(layer)) != 0; }

private:
    // The cast makes negative layers wrap too, and the AND keeps the shift below 32, where it is
    // defined: 33 gives bit 1, and -1 gives bit 31.
    static std::uint32_t Bit(int layer) { return 1U << (static_cast<unsigned>(layer) & 31U); }
};

} // namespace fennick::foundation
