#pragma once

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "support/Matchers.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <mutex>

namespace fennick {

/// The top of the source tree.
std::filesystem::path SourceFolder();

/// The object at a path of child names such as "Arm/Hand" below `root`; `root` itself for an empty path, and empty
/// where a step is missing.
Handle<SceneObject> FindBelow(SceneObject& root, std::string_view path);

/// Runs each test in a real engine, with no window, a simulated clock and an empty scene. An error or exception in
/// the log fails the test unless the test takes it.
class EngineTest : public testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 60;

    void SetUp() override;
    void TearDown() override;

    /// Called before each run of the engine: to replace devices, add asset folders or write `Project`.
    virtual void Configure(EngineOptions&) {}

    /// Called before each run's first scene: to register types and add load-time hooks.
    virtual void Install(Engine&, TypeRegistry&) {}

    /// Quits and starts again, with the same storage, clock and files.
    void Restart(std::string_view scene = "Empty");
    void Quit();

    void Step(int frames = 1, double seconds = FrameSeconds);
    void RunFor(double seconds);

    // The player's hands. Each posts to `Input` as the platform would, and runs frames until the game has seen it
    // all. Points are pixels with y up.

    void Play(std::initializer_list<InputEvent> events);
    void MovePointer(Vector2 point) { Play({MouseMoveEvent{point}}); }
    void PressPointer(Vector2 point) { Play({MouseButtonEvent{point, true}}); }
    void ReleasePointer() { Play({MouseButtonEvent{Input::Get().PointerPosition(), false}}); }
    void Tap(Vector2 point) { Play({MouseButtonEvent{point, true}, MouseButtonEvent{point, false}}); }

    /// Presses, moves in a straight line over that many frames, and releases.
    void Drag(Vector2 from, Vector2 to, int frames = 10);
    void TapKey(Key key) { Play({KeyEvent{key, true}, KeyEvent{key, false}}); }
    void TypeText(std::string text) { Play({TextEvent{std::move(text)}}); }

    /// Writes `path`.json into the test's own asset folder, which is searched first.
    void WriteAsset(std::string_view path, std::string_view json);

    /// Puts the object that `json` describes into the scene.
    SceneObject& Spawn(std::string_view json);

    /// The errors and exceptions logged since the last call.
    std::vector<std::string> TakeErrors();

    /// The same for the rest of the log.
    std::vector<std::string> TakeMessages();

    std::filesystem::path AssetFolder() const { return _folder.Path() / "assets"; }
    std::filesystem::path DataFolder() const { return _folder.Path() / "data"; }

    std::shared_ptr<SimulatedClock> _clock = std::make_shared<SimulatedClock>();
    std::shared_ptr<Storage> _storage = std::make_shared<MemoryStorage>();

private:
    void Keep(const LogEntry& entry);

    TemporaryFolder _folder;
    std::mutex _logLock;
    std::vector<std::string> _errors;
    std::vector<std::string> _messages;
    LogTap _tap{[this](const LogEntry& entry) { Keep(entry); }};
    std::unique_ptr<Engine> _engine;
    int _spawnCount = 0;
};

} // namespace fennick
