#pragma once

#include "engine/device/Display.h"
#include "platform/gl/GlRenderer.h"

namespace fennick::platform {

/// Draws the engine's frames in the current context. Presenting them is the window's part, and the window must
/// outlive this.
class GlDisplay final : public Display {
public:
    bool WantsFrame() const override { return _wantsFrame; }
    void SetWantsFrame(bool wantsFrame) { _wantsFrame = wantsFrame; }

    void Show(const DrawList& list) override { _counts = _renderer.Draw(list); }

    /// Of the last frame drawn.
    const DrawCounts& Counts() const { return _counts; }

private:
    GlRenderer _renderer;
    DrawCounts _counts;
    bool _wantsFrame = true;
};

} // namespace fennick::platform
