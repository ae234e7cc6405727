/*
 * Builds one engine on a scratch folder and drives it by hand, frame by frame. Open must come
 * before Get, which has nothing to give until then or after Close. Step advances the simulated
 * clock by the same amount that it hands to the frame, so the two stay together. The root is made
 * when first asked for, and Clear destroys it and runs a frame.
 */
#include "bench/Stage.h"

#include "app/Install.h"
#include "bench/BenchTypes.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/World.h"
#include "platform/store/SqliteStorage.h"
#include "platform/system/Process.h"

#include <fmt/core.h>

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace fennick::bench {
namespace {

std::unique_ptr<Stage> stage;

std::filesystem::path MakeScratchFolder() {
    // mkdtemp overwrites the X's in place, so the string then names the real folder.
    std::string path = std::filesystem::temp_directory_path() / "bench-XXXXXX";
    if (!mkdtemp(path.data())) {
        throw std::system_error(errno, std::generic_category(), path);
    }
    return path;
}

} // namespace

void Stage::Open() {
    stage.reset(new Stage());
}

void Stage::Close() {
    stage.reset();
}

Stage& Stage::Get() {
    return *stage;
}

Stage::Stage() : _scratch(MakeScratchFolder()), _data(_scratch / "data") {
    // Written before the engine exists, since Start asks for this empty scene by name.
    WriteAsset("Bench", R"({"objects": []})");

    EngineOptions options{.assetFolders = {_scratch / "assets", platform::ShippedAssetFolder()}, .dataFolder = _data};
    options.devices.clock = _clock;
    options.devices.storage = std::make_shared<platform::SqliteStorage>(_data);
    _engine = std::make_unique<Engine>(std::move(options));
    app::Install(*_engine);
    RegisterTypes(TypeRegistry::Get());
    _engine->Start("Bench");
}

Stage::~Stage() {
    // The engine goes first, while the folder with its store is still there.
    _engine.reset();
    std::error_code ignored;
    std::filesystem::remove_all(_scratch, ignored);
}

void Stage::WriteAsset(std::string_view path, std::string_view json) const {
    const std::filesystem::path file = _scratch / "assets" / fmt::format("{}.json", path);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << json;
}

void Stage::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        _clock->Advance(FrameSeconds);
        _engine->RunFrame(FrameSeconds);
    }
}

SceneObject& Stage::Root() {
    if (!_root) {
        _root = World::Get().Create("Benchmarks");
    }
    return *_root;
}

void Stage::Clear() {
    Destroy(_root);
    Step();
}

} // namespace fennick::bench
