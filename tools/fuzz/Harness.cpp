#include "Harness.h"

#include "app/Install.h"
#include "engine/core/Log.h"
#include "persistence/analytics/VariableData.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fennick::fuzzing {
namespace {

namespace fs = std::filesystem;

EngineOptions Options() {
    EngineOptions options{.assetFolders = {ScratchFolder(), FENNICK_SOURCE_ASSETS}, .dataFolder = ScratchFolder()};
    return options;
}

/// The value, if the bytes read as one without an error.
template <class T>
std::optional<T> Read(const persistence::ISerializer& serializer, std::string_view bytes) {
    bool isFaulty = false;
    const LogTap tap([&](const LogEntry& entry) { isFaulty |= entry.level >= LogLevel::Error; });
    std::istringstream stream{std::string(bytes)};
    T value = serializer.Deserialize<T>(stream);
    return isFaulty ? std::nullopt : std::optional(std::move(value));
}

template <class T>
void ExpectRoundTrip(const persistence::ISerializer& serializer, std::string_view bytes) {
    const std::optional<T> value = Read<T>(serializer, bytes);
    // NaN, which the binary format can hold, is unequal to itself.
    if (!value || !(*value == *value)) {
        return;
    }
    std::ostringstream written;
    // Some values that read cannot be written, such as texts that are not UTF-8 or hold a NUL in XML.
    if (!serializer.Serialize(*value, written)) {
        return;
    }
    const std::optional<T> again = Read<T>(serializer, written.view());
    if (!again || !(*again == *value)) {
        Log::Error("A value read from {} bytes did not come back the same from {} bytes", bytes.size(),
                   written.view().size());
        std::abort();
    }
}

} // namespace

const fs::path& ScratchFolder() {
    static const fs::path folder = [] {
        std::string name = (fs::temp_directory_path() / "fennick-fuzz-XXXXXX").native();
        if (!mkdtemp(name.data())) {
            std::perror("mkdtemp");
            std::abort();
        }
        std::atexit([] { fs::remove_all(ScratchFolder()); });
        return fs::path(name);
    }();
    return folder;
}

void WriteAsset(std::string_view path, std::string_view json) {
    const fs::path file = ScratchFolder() / fmt::format("{}.json", path);
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(json.data(), std::ssize(json));
}

GameEngine::GameEngine() : _engine(Options()) {
    app::Install(_engine);
}

void ReadBack(const persistence::ISerializer& serializer, std::string_view bytes) {
    // A saved record has a registered type, so it needs an engine; one lasts the process, as reading keeps nothing.
    [[maybe_unused]] static const GameEngine* const engine = new GameEngine();
    ExpectRoundTrip<Document>(serializer, bytes);
    ExpectRoundTrip<persistence::VariableData>(serializer, bytes);
}

} // namespace fennick::fuzzing
