#pragma once

#include <chrono>

namespace fennick::platform {

/// Spaces frames evenly in real time. A late frame is not made up for by hurrying the next ones.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and gives the seconds since the last. A rate of 0 or less means 60.
    double WaitForFrame(int framesPerSecond);

private:
    std::chrono::steady_clock::time_point _last = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point _due = _last;
};

} // namespace fennick::platform
