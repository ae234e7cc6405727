/*
 * Paces, polls, runs and presents one frame after another while the window is visible, and
 * otherwise sleeps in short waits with the sound paused. Both states test the same three reasons
 * to quit.
 */
#include "app/MainLoop.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "platform/system/FramePacer.h"
#include "platform/system/Process.h"

#include <utility>

namespace fennick::app {
namespace {

/// A signal does not wake the window.
constexpr std::chrono::milliseconds SignalCheckInterval(200);

} // namespace

void RunMainLoop(Engine& engine, platform::Window& window, const platform::QuitSignals& signals) {
    const Application& application = Application::Get();
    const auto isOver = [&] {
        return window.IsCloseRequested() || signals.WasReceived() || application.IsQuitRequested();
    };

    platform::FramePacer pacer;
    bool isFirstFrame = true;
    while (!isOver()) {
        // The wait comes before the polling, so input that arrives during it still counts for this
        // frame.
        const double seconds = pacer.WaitForFrame(application.TargetFrameRate());
        window.PollEvents();
        if (!window.IsMinimised()) {
            engine.RunFrame(seconds);
            window.Present();
            if (std::exchange(isFirstFrame, false)) {
                Log::Info("The first frame was shown {:.0f} ms after the start", platform::MillisecondsSinceStart());
            }
            continue;
        }

        SoundOutput::Get().SetPaused(true);
        while (window.IsMinimised()) {
            if (isOver()) {
                return;
            }
            // The time limit bounds how long a signal goes unnoticed: after 200 ms at the latest
            // `isOver` is asked again.
            window.WaitForEvents(SignalCheckInterval);
            window.PollEvents();
        }
        SoundOutput::Get().SetPaused(false);
        // A fresh pacer keeps the time spent minimised from being measured as one very long frame.
        pacer = {};
    }
}

} // namespace fennick::app
