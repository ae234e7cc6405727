/*
 * Turns a mono 16-bit recording into the bytes of a WAV file and back. Writing builds the whole
 * file in one string, header first, then sends it out in a single write. Reading loads the whole
 * file, walks its chunks until it has a format and then the samples, and gives nothing for input
 * it can't accept.
 */
#include "soundgen/Wav.h"

#include <bit>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace fennick::soundgen {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV numbers are written as they lie in memory");

template <class T>
void Put(std::string& out, T value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <class T>
bool Get(const std::string& in, std::size_t at, T& value) {
    // Checked before the copy, so a short file leaves `value` as it was.
    if (at + sizeof value > in.size()) {
        return false;
    }
    std::memcpy(&value, in.data() + at, sizeof value);
    return true;
}

} // namespace

void WriteWav(const std::filesystem::path& file, const WavFile& wav) {
    const auto dataBytes = static_cast<std::uint32_t>(wav.samples.size() * 2);
    std::string out = "RIFF";
    // Counts what follows this field: 36 bytes of header plus the samples, so 100 samples give 236
    // in a 244-byte file.
    Put<std::uint32_t>(out, 36 + dataBytes);
    out += "WAVEfmt ";
    Put<std::uint32_t>(out, 16);
    Put<std::uint16_t>(out, 1);
    Put<std::uint16_t>(out, 1);
    Put<std::uint32_t>(out, static_cast<std::uint32_t>(wav.rate));
    Put<std::uint32_t>(out, static_cast<std::uint32_t>(wav.rate * 2));
    Put<std::uint16_t>(out, 2);
    Put<std::uint16_t>(out, 16);
    out += "data";
    Put<std::uint32_t>(out, dataBytes);
    for (const std::int16_t sample : wav.samples) {
        Put(out, sample);
    }
    std::ofstream stream(file, std::ios::binary);
    stream.write(out.data(), static_cast<std::streamsize>(out.size()));
    if (!stream) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

std::optional<WavFile> ReadWav(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        return std::nullopt;
    }
    const std::string in{std::istreambuf_iterator<char>(stream), {}};
    if (in.size() < 12 || in.compare(0, 4, "RIFF") != 0 || in.compare(8, 4, "WAVE") != 0) {
        return std::nullopt;
    }
    WavFile wav;
    bool hasFormat = false;
    for (std::size_t at = 12; at + 8 <= in.size();) {
        std::uint32_t size = 0;
        // Can't fail, as the loop condition has made sure of all 8 header bytes.
        Get(in, at + 4, size);
        const std::string id = in.substr(at, 4);
        const std::size_t body = at + 8;
        if (body + size > in.size()) {
            return std::nullopt;
        }
        if (id == "fmt ") {
            std::uint16_t encoding = 0, channels = 0, bits = 0;
            std::uint32_t rate = 0;
            // Bytes 8 to 13, the byte rate and block size, are passed over unchecked.
            if (!Get(in, body, encoding) || !Get(in, body + 2, channels) || !Get(in, body + 4, rate) ||
                !Get(in, body + 14, bits) || encoding != 1 || channels != 1 || bits != 16) {
                return std::nullopt;
            }
            wav.rate = static_cast<int>(rate);
            // A data chunk that comes before the format is skipped like an unknown one.
            hasFormat = true;
        } else if (id == "data" && hasFormat) {
            // Halving drops an odd last byte.
            wav.samples.resize(size / 2);
            std::memcpy(wav.samples.data(), in.data() + body, wav.samples.size() * 2);
            return wav;
        }
        // Chunks start on even offsets, so a 5-byte body is followed by one byte of padding and
        // `at` moves on by 14.
        at = body + size + size % 2;
    }
    return std::nullopt;
}

} // namespace fennick::soundgen
