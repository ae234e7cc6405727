/*
 * Shows the inverse of a single frame's length, not an average, whenever the unscaled clock passes
 * a stored deadline.
 */
#include "ui/hud/FPSCounter.h"

#include "engine/core/Time.h"
#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"

#include <fmt/format.h>

namespace fennick::ui {

void FPSCounter::Describe(TypeBuilder<FPSCounter>& type) {
    type.Namespace("Core.UI.Debug")
        .Field("_fpsText", &FPSCounter::_fpsText)
        .Field("_hudRefreshRate", &FPSCounter::_hudRefreshRate);
}

void FPSCounter::OnUpdate() {
    const Time& time = Time::Get();
    if (time.UnscaledNow() > _timer) {
        // At 0.016 seconds the rate is 62, since the cast drops the fraction of 62.5.
        const float delta = time.UnscaledDelta();
        // A frame that took no time has no rate to show.
        const int rate = delta > 0 ? static_cast<int>(1 / delta) : 0;
        _fpsText->SetText(fmt::format("FPS: {}", rate));
        _timer = time.UnscaledNow() + _hudRefreshRate;
    }
}

} // namespace fennick::ui
