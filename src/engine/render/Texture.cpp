/*
 * Stores a picture as one array of bytes and converts between those and colours. Access by pixel
 * goes through OffsetOf, which checks the range and knows the layout. Reset and EditBytes raise
 * the version, by which a reader can tell that its copy is out of date. Reading a PNG checks the
 * header, sizes the array through Reset, then decodes and copies the rows.
 */
#include "engine/render/Texture.h"

#include "engine/core/Errors.h"
#include "engine/data/TypeBuilder.h"

#include <stb_image.h>

namespace fennick::inline engine {
namespace {

std::size_t BytesPerPixel(PixelFormat format) {
    return format == PixelFormat::Rgba ? 4 : 1;
}

} // namespace

void Texture::Describe(TypeBuilder<Texture>& type) {
    type.Imports(".png", &Texture::ReadPng);
}

void Texture::Reset(Vector2Int size, PixelFormat format) {
    // A size passes only if clamping leaves it as it was, so a side of 0 or 4097 throws before any
    // field has changed.
    if (size != glm::clamp(size, 1, LargestSide)) {
        throw ArgumentError(fmt::format("expected a picture of 1 to {} pixels a side", LargestSide));
    }
    _size = size;
    _format = format;
    _bytes.assign(BytesPerPixel(format) * size.x * size.y, 0);
    ++_version;
}

Color Texture::Pixel(Vector2Int place) const {
    const std::uint8_t* pixel = &_bytes[OffsetOf(place)];
    return Unpack(_format == PixelFormat::Rgba ? PackedColor{pixel[0], pixel[1], pixel[2], pixel[3]}
                                               : PackedColor{.a = pixel[0]});
}

void Texture::SetPixel(Vector2Int place, const Color& color) {
    const PackedColor packed = Pack(color);
    std::uint8_t* pixel = &EditBytes()[OffsetOf(place)];
    if (_format == PixelFormat::Rgba) {
        std::ranges::copy(std::array{packed.r, packed.g, packed.b, packed.a}, pixel);
    } else {
        *pixel = packed.a;
    }
}

std::span<std::uint8_t> Texture::EditBytes() {
    ++_version;
    return _bytes;
}

void Texture::ReadPng(std::span<const std::byte> file) {
    const auto* bytes = reinterpret_cast<const stbi_uc*>(file.data());
    const int length = static_cast<int>(file.size());
    Vector2Int size;
    // The decoder knows other formats too, and would allocate whatever size a header claims.
    if (!std::string_view(reinterpret_cast<const char*>(bytes), file.size()).starts_with("\x89PNG") ||
        !stbi_info_from_memory(bytes, length, &size.x, &size.y, nullptr)) {
        throw DataError("expected a PNG picture");
    }
    // Comes before the decoding, so that a header with too large a side throws here. The default
    // format, Rgba, matches the 4 channels asked of the decoder.
    Reset(size);
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(bytes, length, &size.x, &size.y, nullptr, 4), &stbi_image_free);
    if (!pixels) {
        throw DataError("the PNG picture is damaged");
    }
    for (int y = 0; y < size.y; ++y) {
        // The decoder puts the top row first, so rows are copied in reverse: with a height of 3,
        // row 0 comes from decoded row 2. OffsetOf serves both buffers because their layout is the
        // same.
        std::copy_n(pixels.get() + OffsetOf({0, size.y - 1 - y}), size.x * 4, &_bytes[OffsetOf({0, y})]);
    }
    _hasMipmaps = true;
}

std::size_t Texture::OffsetOf(Vector2Int place) const {
    if (place != glm::clamp(place, Vector2Int(), _size - 1)) {
        throw ArgumentError(fmt::format("The pixel ({}, {}) is outside {}", place.x, place.y, Label()));
    }
    // In an Rgba picture 4 pixels wide, (1, 2) is at 4 * (2 * 4 + 1) = 36; in an Alpha one, at 9.
    return BytesPerPixel(_format) * (place.y * _size.x + place.x);
}

} // namespace fennick::inline engine
