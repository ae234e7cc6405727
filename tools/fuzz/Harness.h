#pragma once

#include "engine/Engine.h"
#include "persistence/serializers/ISerializer.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

// What the fuzz targets share. Each target is one `LLVMFuzzerTestOneInput`, which libFuzzer calls with arbitrary
// bytes, and which the replay runner calls with each file that fuzzing kept.

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size);

namespace fennick::fuzzing {

inline std::string_view AsText(const std::uint8_t* bytes, std::size_t size) {
    return {reinterpret_cast<const char*>(bytes), size};
}

/// A folder of this process's own, searched for assets before the shipped ones, and removed at exit.
const std::filesystem::path& ScratchFolder();

/// Writes `path`.json into the scratch folder.
void WriteAsset(std::string_view path, std::string_view json);

/// A new engine with every library's types registered, the game's assets behind the scratch folder's, and no
/// window. Nothing of one input outlives it, so that a kept input does the same when it is read again on its own.
class GameEngine {
public:
    GameEngine();

    Engine& Get() { return _engine; }

private:
    Engine _engine;
};

/// Reads the bytes back as a value of any kind and as a saved record. Whatever reads without an error must come
/// back the same through the format; a difference aborts, as a crash would.
void ReadBack(const persistence::ISerializer& serializer, std::string_view bytes);

} // namespace fennick::fuzzing
