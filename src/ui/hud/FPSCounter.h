#pragma once

#include "engine/canvas/Text.h"

namespace fennick::ui {

/// Shows the frame rate, refreshed every so often in unscaled time.
class FPSCounter final : public Component {
public:
    static void Describe(TypeBuilder<FPSCounter>& type);

private:
    void OnUpdate() override;

    Handle<Text> _fpsText;
    float _hudRefreshRate = 1;
    double _timer = 0;
};

} // namespace fennick::ui
