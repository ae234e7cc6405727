#pragma once

#include "engine/device/Display.h"
#include "platform/gl/GlRenderer.h"

namespace fennick::platform {

/// How long the frames drawn while timing took, each waited for until the driver had finished it.
struct DrawTimes {
    int frames = 0;
    double totalMilliseconds = 0;
    double slowestMilliseconds = 0;

    double MeanMilliseconds() const { return frames > 0 ? totalMilliseconds / frames : 0; }
};

/// Draws the engine's frames in the current context. Presenting them is the window's part, and the window must
/// outlive this.
class GlDisplay final : public Display {
public:
    bool WantsFrame() const override { return _wantsFrame; }
    void SetWantsFrame(bool wantsFrame) { _wantsFrame = wantsFrame; }

    void Show(const DrawList& list) override;

    /// Of the last frame drawn.
    const DrawCounts& Counts() const { return _counts; }

    /// Timing waits for each frame to be finished, which a driver would otherwise overlap with the next one.
    void SetTimesDraws(bool timesDraws) { _timesDraws = timesDraws; }
    const DrawTimes& Times() const { return _times; }

private:
    GlRenderer _renderer;
    DrawCounts _counts;
    DrawTimes _times;
    bool _wantsFrame = true;
    bool _timesDraws = false;
};

} // namespace fennick::platform
