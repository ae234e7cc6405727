/*
 * Plays a scene for a set number of fixed steps on a simulated clock, so that game time does not
 * depend on how fast the machine runs. Each step posts the scripted input that falls within it,
 * advances the clock, runs one engine frame, and then saves a screenshot or shows the window if
 * asked. The engine's data folder is a temporary one, removed when the run ends.
 */
#include "playtest/Run.h"

#include "app/Install.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/DebugDraw.h"
#include "platform/gl/GlDisplay.h"
#include "platform/system/FramePacer.h"
#include "platform/system/Process.h"
#include "platform/window/Screenshot.h"
#include "playtest/TriggerRelay.h"

#include <fmt/core.h>

#include <cstdlib>

namespace fennick::playtest {
namespace {

constexpr int FrameRate = 60;
constexpr double FrameSeconds = 1.0 / FrameRate;

// At least 1, which also keeps the screenshot interval from being a zero divisor: 0.5 seconds are
// 30 frames, while 0.004 seconds round to 0 and become 1.
long FramesIn(double seconds) {
    return std::max(std::lround(seconds * FrameRate), 1L);
}

/// An empty data folder for one run.
struct ScratchFolder {
    ScratchFolder() {
        // Replaces the X's in place, so from here on the path names the folder that was really
        // created.
        if (!mkdtemp(path.data())) {
            throw std::system_error(errno, std::generic_category(), path);
        }
    }

    ~ScratchFolder() {
        // Taking an error code keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::string path = std::filesystem::temp_directory_path() / "playtest-XXXXXX";
};

} // namespace

void Run(const Options& options) {
    const platform::QuitSignals signals;
    const ScratchFolder data;
    platform::Window window({.title = "Playtest", .size = options.size, .isOffscreen = !options.showsWindow});

    const auto clock = std::make_shared<SimulatedClock>();
    const auto display = std::make_shared<platform::GlDisplay>();
    display->SetTimesDraws(options.timesDraws);
    EngineOptions setup{.assetFolders = {absolute(options.scene).parent_path(), platform::ShippedAssetFolder()},
                        .dataFolder = data.path};
    setup.devices.clock = clock;
    setup.devices.display = display;
    // Declared after the window and the data folder, so it is destroyed before both.
    Engine engine(std::move(setup));
    app::Install(engine);
    TypeRegistry::Get().Add<TriggerRelay>();
    DebugDraw::Get().SetShown(options.showsDebugDrawing);
    window.PollEvents();
    engine.Start(options.scene.stem().string());

    platform::FramePacer pacer;
    const long lastFrame = FramesIn(options.seconds);
    for (long frame = 1; frame <= lastFrame && !window.IsCloseRequested(); ++frame) {
        if (signals.WasReceived()) {
            throw std::runtime_error("The run was interrupted.");
        }
        const bool takesShot =
            !options.shotFolder.empty() && (frame % FramesIn(options.shotInterval) == 0 || frame == lastFrame);

        window.PollEvents();
        // Both ends are worked out from the frame number and not summed up, so one frame's end is
        // exactly the next one's start and no input falls between them or into both. A tap at 1.5
        // seconds goes to frame 91, which starts at 90 / 60.
        const double from = static_cast<double>(frame - 1) / FrameRate;
        const double to = static_cast<double>(frame) / FrameRate;
        PostTaps(options.taps, from, to);
        PostKeystrokes(options.keystrokes, from, to);
        display->SetWantsFrame(takesShot || options.showsWindow || options.timesDraws);
        clock->Advance(FrameSeconds);
        engine.RunFrame(FrameSeconds);

        if (takesShot) {
            create_directories(options.shotFolder);
            SaveScreenshot(window, options.shotFolder / fmt::format("{:06}.png", frame));
        }
        if (options.showsWindow) {
            window.Present();
            pacer.WaitForFrame(FrameRate);
        }
    }
    if (options.timesDraws) {
        const platform::DrawTimes& times = display->Times();
        fmt::print("draws: {} frames, {:.1f} ms on average, {:.1f} ms at the slowest\n", times.frames,
                   times.MeanMilliseconds(), times.slowestMilliseconds);
    }
}

} // namespace fennick::playtest
