/*
 * Checks the assets, opens storage, signals and window, builds the engine on the platform's
 * devices, and runs the main loop until it ends. Locals are destroyed in reverse order, so the
 * engine goes before the window, the signals and the storage that it was built after. Trouble with
 * saves, a `DataError` at start and a failure during play are each shown in a box.
 */
#include "app/Play.h"

#include "app/Install.h"
#include "app/MainLoop.h"
#include "engine/core/Application.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "platform/PlatformError.h"
#include "platform/gl/GlDisplay.h"
#include "platform/sound/OpenAlOutput.h"
#include "platform/store/SqliteStorage.h"
#include "platform/system/DesktopBrowser.h"
#include "platform/system/SystemClock.h"

#include <random>

namespace fennick::app {
namespace {

constexpr const char* Title = "Fennick";

/// Tries a read, so that lost progress is told to the player, who does not see the log, before play starts afresh.
std::shared_ptr<Storage> OpenStorage(const std::filesystem::path& folder) {
    std::string trouble;
    std::shared_ptr<Storage> storage;
    {
        // The tap listens only within this block, so it gathers the warnings of opening and first
        // reading, and is gone before the box is shown. Several warnings are joined, one to a
        // line, into a single box.
        const LogTap tap([&](const LogEntry& entry) {
            if (entry.level >= LogLevel::Warning) {
                trouble += entry.message + "\n";
            }
        });
        storage = std::make_shared<platform::SqliteStorage>(folder);
        storage->ReadAll();
    }
    if (!trouble.empty()) {
        platform::ShowErrorBox(fmt::format("{}: saved progress", Title), trouble);
    }
    return storage;
}

} // namespace

bool Play(const PlayOptions& options) {
    if (!exists(options.assetFolder / "Project.json")) {
        throw platform::PlatformError(fmt::format("The game's assets are not in {}; name their folder with --assets.",
                                                  options.assetFolder.string()));
    }
    const std::shared_ptr<Storage> storage = OpenStorage(options.dataFolder);
    const platform::QuitSignals signals;
    platform::Window window({.title = Title, .size = options.size});

    EngineOptions setup{
        .assetFolders = {options.assetFolder}, .dataFolder = options.dataFolder, .seed = std::random_device()()};
    setup.devices.clock = std::make_shared<platform::SystemClock>();
    setup.devices.storage = storage;
    setup.devices.display = std::make_shared<platform::GlDisplay>();
    setup.devices.sound = platform::OpenAlOutput::OpenDefault();
    setup.devices.browser = std::make_shared<platform::DesktopBrowser>();

    Engine engine(std::move(setup));
    Install(engine);
    // The screen takes the window's real size before `Start`, so nothing that starts up lays
    // itself out for another size.
    Screen::Get().Resize(window.Size());
    try {
        engine.Start();
    } catch (const DataError& error) {
        platform::ShowErrorBox(fmt::format("{}: the game cannot start", Title), error.what());
        // Thrown on after the box, so that `Run` still logs it and returns a failing exit code.
        throw;
    }
    RunMainLoop(engine, window, signals);
    const std::string& failure = Application::Get().Failure();
    if (!failure.empty()) {
        platform::ShowErrorBox(fmt::format("{}: the game cannot go on", Title), failure);
    }
    return failure.empty();
}

} // namespace fennick::app
