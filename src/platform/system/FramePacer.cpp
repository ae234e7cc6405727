/*
 * Sleeps out what is left of each frame's period, and measures the real time between one return
 * and the next.
 */
#include "platform/system/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace fennick::platform {

double FramePacer::WaitForFrame(int framesPerSecond) {
    using namespace std::chrono;
    const auto period = steady_clock::duration(seconds(1)) / (framesPerSecond > 0 ? framesPerSecond : 60);
    // At 50 frames a second, with the last frame due at 100 ms, a call at 115 sleeps until 120. A
    // call at 150 returns at once, and the next frame is due at 170.
    _due = std::max(_due + period, steady_clock::now());
    std::this_thread::sleep_until(_due);

    const auto now = steady_clock::now();
    return duration<double>(now - std::exchange(_last, now)).count();
}

} // namespace fennick::platform
