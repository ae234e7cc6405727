#pragma once

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"

#include <filesystem>
#include <memory>

namespace fennick::bench {

/// The real engine with every library's types and the shipped assets, on an empty scene, with no window or sound
/// card, a simulated clock, and the SQLite store in a scratch data folder. There is one for the whole run.
class Stage {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    /// Makes the engine. Throws if it cannot start.
    static void Open();
    static void Close();
    static Stage& Get();

    void Step(int frames = 1);

    /// What the benchmarks put in the scene goes under this.
    SceneObject& Root();

    /// Destroys the root, and all under it, and runs a frame.
    void Clear();

    /// Writes `path`.json into an asset folder of the run's own, which is searched first.
    void WriteAsset(std::string_view path, std::string_view json) const;

    const std::filesystem::path& DataFolder() const { return _data; }

    ~Stage();

private:
    Stage();

    std::filesystem::path _scratch;
    std::filesystem::path _data;
    std::shared_ptr<SimulatedClock> _clock = std::make_shared<SimulatedClock>();
    std::unique_ptr<Engine> _engine;
    Handle<SceneObject> _root;
};

} // namespace fennick::bench
