/*
 * Turns the bytes of a sound file into 16-bit samples. Ogg goes through stb_vorbis, while WAV is
 * read here, chunk by chunk. The WAV reading rests on Take, which cuts bytes off the front of a
 * span and refuses to go past its end.
 */
#include "engine/audio/SoundFiles.h"

#include "engine/data/TypeBuilder.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <bit>
#include <cstdlib>
#include <cstring>

namespace fennick::inline engine {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV numbers are copied as they lie in the file");

struct ChunkHeader {
    bool Is(std::string_view name) const { return std::string_view(id, sizeof id) == name; }

    char id[4];
    std::uint32_t size;
};

// Copied straight from the file, so the order and widths of the fields must stay. Together they
// take 16 bytes, without padding.
struct WavFormat {
    static constexpr std::uint16_t Pcm = 1;

    std::uint16_t encoding;
    std::uint16_t channels;
    std::int32_t rate;
    std::uint32_t bytesPerSecond;
    std::uint16_t bytesPerFrame;
    std::uint16_t bitsPerSample;
};

using Bytes = std::span<const std::byte>;

Bytes Take(Bytes& rest, std::size_t count) {
    Expect(count <= rest.size(), "a whole WAV file");
    return std::exchange(rest, rest.subspan(count)).first(count);
}

template <class T>
T Take(Bytes& rest) {
    T value{};
    // Copied, since the bytes may not be aligned for a T.
    std::memcpy(&value, Take(rest, sizeof value).data(), sizeof value);
    return value;
}

// `rest` is this function's own copy, so each search starts where the caller stands, and the
// chunks may come in any order. If none matches, Take fails at the end of the file.
Bytes FindChunk(Bytes rest, std::string_view name) {
    while (true) {
        const auto header = Take<ChunkHeader>(rest);
        const Bytes body = Take(rest, header.size);
        if (header.Is(name)) {
            return body;
        }
        // Chunks are padded to an even length: after a body of 5 bytes, one more is skipped.
        Take(rest, header.size % 2);
    }
}

} // namespace

SoundSamples DecodeOgg(Bytes file) {
    SoundSamples samples;
    short* decoded = nullptr;
    const int frames =
        stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(file.data()), static_cast<int>(file.size()),
                                 &samples.channels, &samples.rate, &decoded);
    // Frees the library's buffer even if the check below fails.
    const std::unique_ptr<short, decltype(&std::free)> owner(decoded, std::free);
    Expect(frames > 0, "an Ogg Vorbis recording");
    // A frame spans all channels: 1000 stereo frames are 2000 values.
    samples.values.assign(decoded, decoded + static_cast<std::size_t>(frames) * samples.channels);
    return samples;
}

SoundSamples DecodeWav(Bytes file) {
    Expect(Take<ChunkHeader>(file).Is("RIFF") && std::memcmp(Take(file, 4).data(), "WAVE", 4) == 0, "a WAV file");

    Bytes formatChunk = FindChunk(file, "fmt ");
    const auto format = Take<WavFormat>(formatChunk);
    Expect(format.encoding == WavFormat::Pcm && format.bitsPerSample == 16, "16-bit PCM");

    SoundSamples samples{.channels = format.channels, .rate = format.rate};
    for (Bytes data = FindChunk(file, "data"); !data.empty();) {
        samples.values.push_back(Take<std::int16_t>(data));
    }
    return samples;
}

} // namespace fennick::inline engine
