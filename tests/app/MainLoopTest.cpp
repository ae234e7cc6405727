/*
 * Runs the real main loop against a tiny offscreen window and checks its frame rate and its pause
 * while minimised. A component in the world hands the frame number to the test's function, which
 * quits the game or pushes window events. The sound output reports pauses back, so a test can
 * record what the loop did and at which frame.
 */
#include "app/MainLoop.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

#include <SDL.h>

#include <future>
#include <thread>

namespace fennick::app {
namespace {

using namespace std::chrono_literals;

// SDL copies the event into its queue, so the local may go, and accepts events from other threads,
// which the restoring thread relies on.
void SendWindowEvent(SDL_WindowEventID kind) {
    SDL_Event event = {.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(kind)}};
    SDL_PushEvent(&event);
}

class EachFrame final : public Component {
public:
    std::function<void(std::uint64_t frame)> act;

private:
    void OnUpdate() override { act(Time::Get().Frame()); }
};

class Loudspeaker final : public SoundOutput {
public:
    void SetPaused(bool isPaused) override { onPause(isPaused); }

    std::function<void(bool)> onPause;
};

class MainLoopTest : public EngineTest {
protected:
    void Configure(EngineOptions& options) override { options.devices.sound = _loudspeaker; }
    void Install(Engine& engine, TypeRegistry&) override { _running = &engine; }

    // Sets `act` before the loop starts, since calling an empty std::function throws. It returns
    // when the loop ends, so a test must arrange a quit or a signal.
    void Loop(std::function<void(std::uint64_t)> act) {
        World::Get().Create("Player").Add<EachFrame>().act = std::move(act);
        RunMainLoop(*_running, _window, _signals);
    }

    std::shared_ptr<Loudspeaker> _loudspeaker = std::make_shared<Loudspeaker>();
    platform::Window _window{{.size = {16, 16}, .isOffscreen = true}};
    platform::QuitSignals _signals;
    Engine* _running = nullptr;
};

TEST_F(MainLoopTest, KeepsToTheTargetRateUntilTheGameQuits) {
    Application::Get().SetTargetFrameRate(20);
    const auto start = std::chrono::steady_clock::now();
    Loop([](std::uint64_t frame) {
        if (frame == 4) {
            Application::Get().Quit();
        }
    });
    EXPECT_EQ(Time::Get().Frame(), 4u);
    // Four frames at 20 a second take 4 × 50 ms = 200 ms.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 200ms);
}

TEST_F(MainLoopTest, MinimisedItStopsAndFallsSilentButStillHearsSignals) {
    std::vector<std::string> story;
    std::future<void> player;
    _loudspeaker->onPause = [&](bool isPaused) {
        story.push_back(fmt::format("{} after frame {}", isPaused ? "silent" : "sounding", Time::Get().Frame()));
        if (isPaused) {
            // Another thread has to wake the loop, as no frame runs while it is minimised. `story`
            // is read here, before that thread starts, so the thread does not touch it.
            player = std::async(std::launch::async, [isFirstTime = story.size() == 1] {
                std::this_thread::sleep_for(100ms);
                isFirstTime ? SendWindowEvent(SDL_WINDOWEVENT_RESTORED) : void(std::raise(SIGTERM));
            });
        }
    };
    Loop([](std::uint64_t frame) {
        if (frame % 3 == 0) {
            SendWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
        }
    });
    // The third entry is the second pause, so SIGTERM is raised instead of a restore and the loop
    // ends still silent.
    EXPECT_THAT(story, testing::ElementsAre("silent after frame 3", "sounding after frame 3", "silent after frame 6"));
}

} // namespace
} // namespace fennick::app
