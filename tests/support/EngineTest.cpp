/*
 * Runs a real engine for a test on a simulated clock and collects its log. SetUp writes an empty
 * scene and calls Restart, which builds the engine from fresh options; steps then advance clock
 * and engine together, and input helpers post events and run frames until none wait. Log entries
 * are sorted by level into two lists, and errors left over at the end fail the test.
 */
#include "support/EngineTest.h"

#include "engine/data/Assets.h"

namespace fennick {

std::filesystem::path SourceFolder() {
    return FENNICK_SOURCE_DIR;
}

Handle<SceneObject> FindBelow(SceneObject& root, std::string_view path) {
    Handle<SceneObject> object = root;
    for (std::string_view rest = path; object && !rest.empty();) {
        // For "Arm/Hand" the slash is at 3, so "Arm" is looked up and "Hand" remains. Then no
        // slash is found, the minimum gives 4, and the rest becomes empty.
        const std::size_t slash = std::min(rest.find('/'), rest.size());
        object = object->FindChild(rest.substr(0, slash));
        rest.remove_prefix(std::min(slash + 1, rest.size()));
    }
    return object;
}

void EngineTest::SetUp() {
    std::filesystem::create_directories(DataFolder());
    WriteAsset("Empty", R"({"objects": []})");
    Restart();
}

void EngineTest::TearDown() {
    // Quitting first lets errors logged during shutdown count too.
    Quit();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

void EngineTest::Restart(std::string_view scene) {
    // The old engine must be gone before the new one is built; assigning over it would have both
    // alive for a while.
    Quit();
    EngineOptions options{.assetFolders = {AssetFolder()}, .dataFolder = DataFolder(), .seed = 1};
    options.devices.clock = _clock;
    options.devices.storage = _storage;
    Configure(options);
    _engine = std::make_unique<Engine>(std::move(options));
    Install(*_engine, TypeRegistry::Get());
    _engine->Start(scene);
}

void EngineTest::Quit() {
    _engine.reset();
}

void EngineTest::Step(int frames, double seconds) {
    for (int frame = 0; frame < frames; ++frame) {
        // The clock moves first, so the frame already sees the new time.
        _clock->Advance(seconds);
        _engine->RunFrame(seconds);
    }
}

void EngineTest::RunFor(double seconds) {
    // Rounds, because a quotient just below a whole number would otherwise lose a frame. 8 seconds
    // give 480 frames.
    Step(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

void EngineTest::Play(std::initializer_list<InputEvent> events) {
    for (const InputEvent& event : events) {
        Input::Get().Post(event);
    }
    while (Input::Get().HasWaitingEvents()) {
        Step();
    }
}

void EngineTest::Drag(Vector2 from, Vector2 to, int frames) {
    PressPointer(from);
    // Starts at 1, as the press already happened at `from`; the last step is exactly `to`.
    for (int frame = 1; frame <= frames; ++frame) {
        MovePointer(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    ReleasePointer();
}

void EngineTest::WriteAsset(std::string_view path, std::string_view json) {
    WriteFile(AssetFolder() / fmt::format("{}.json", path), json);
}

SceneObject& EngineTest::Spawn(std::string_view json) {
    // A new file name per call, so that no spawn overwrites the asset of an earlier one.
    const std::string path = fmt::format("Spawned{}", ++_spawnCount);
    WriteAsset(path, json);
    return Instantiate(Assets::Get().Load<Template>(path));
}

std::vector<std::string> EngineTest::TakeErrors() {
    const std::scoped_lock lock(_logLock);
    return std::exchange(_errors, {});
}

std::vector<std::string> EngineTest::TakeMessages() {
    const std::scoped_lock lock(_logLock);
    return std::exchange(_messages, {});
}

void EngineTest::Keep(const LogEntry& entry) {
    const std::scoped_lock lock(_logLock);
    (entry.level >= LogLevel::Error ? _errors : _messages).push_back(entry.message);
}

} // namespace fennick
