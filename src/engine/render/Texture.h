#pragma once

#include "engine/data/DataAsset.h"
#include "engine/math/Vectors.h"
#include "engine/render/PackedColor.h"

#include <span>
#include <vector>

namespace fennick::inline engine {

enum class PixelFormat {
    /// Four bytes a pixel, with straight alpha.
    Rgba,
    /// One byte a pixel, drawn as white with that alpha.
    Alpha
};

/// A picture, from a PNG file or made in code. Its rows run from the bottom up, and it is clamped at the edges.
class Texture final : public DataAsset {
public:
    static constexpr int LargestSide = 4096;

    static void Describe(TypeBuilder<Texture>& type);

    Vector2Int Size() const { return _size; }
    PixelFormat Format() const { return _format; }

    /// Makes it that size, with every byte 0.
    void Reset(Vector2Int size, PixelFormat format = PixelFormat::Rgba);

    Color Pixel(Vector2Int place) const;
    void SetPixel(Vector2Int place, const Color& color);

    std::span<const std::uint8_t> Bytes() const { return _bytes; }

    /// Counts as a change, so ask anew for each one.
    std::span<std::uint8_t> EditBytes();

    /// Whether smaller copies are kept for drawing it small. On for files, off for what is made in code.
    bool HasMipmaps() const { return _hasMipmaps; }

    /// Grows with every change.
    std::uint64_t Version() const { return _version; }

private:
    void ReadPng(std::span<const std::byte> file);
    std::size_t OffsetOf(Vector2Int place) const;

    Vector2Int _size = {1, 1};
    PixelFormat _format = PixelFormat::Rgba;
    std::vector<std::uint8_t> _bytes = {255, 255, 255, 255};
    bool _hasMipmaps = false;
    std::uint64_t _version = 1;
};

} // namespace fennick::inline engine
