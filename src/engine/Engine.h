#pragma once

#include "engine/core/Delegate.h"
#include "engine/device/Devices.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace fennick::inline engine {

/// What a run of the application starts from: where assets and saves are, the seed, and the devices.
struct EngineOptions {
    /// Searched in order.
    std::vector<std::filesystem::path> assetFolders;
    std::filesystem::path dataFolder;
    std::uint64_t seed = 0;
    Devices devices;
};

/// One run of the application: it provides every `Service` for as long as it lives, and runs the frames. Whoever
/// makes it registers the libraries' types, adds the load-time hooks and calls `Start`. There is one at a time.
class Engine {
public:
    explicit Engine(EngineOptions options);

    /// Quits: tells the components, destroys every object, saves, and resets every `Static`.
    ~Engine();

    /// Loads the first scene: `scene`, or else the project's first. Throws a `DataError` if it is missing or faulty.
    void Start(std::string_view scene = {});

    /// Runs one frame that lasts `seconds`.
    void RunFrame(double seconds);

    std::vector<Callback> BeforeFirstScene;

    /// These run once the scene's objects have been created, and before their first frame.
    std::vector<Callback> AfterFirstScene;

private:
    struct Services;

    std::unique_ptr<Services> _services;
};

} // namespace fennick::inline engine
