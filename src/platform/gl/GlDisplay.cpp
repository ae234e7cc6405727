/*
 * Passes each frame to the renderer and keeps its counts; while timing is on, it also adds the
 * frame's duration to the running times.
 */
#include "platform/gl/GlDisplay.h"

#include "platform/gl/GlObjects.h"

#include <chrono>

namespace fennick::platform {

void GlDisplay::Show(const DrawList& list) {
    if (!_timesDraws) {
        _counts = _renderer.Draw(list);
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    _counts = _renderer.Draw(list);
    // GL calls may return before the work is done, so without this the clock would miss much of
    // the drawing.
    glFinish();
    const double milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ++_times.frames;
    _times.totalMilliseconds += milliseconds;
    _times.slowestMilliseconds = std::max(_times.slowestMilliseconds, milliseconds);
}

} // namespace fennick::platform
