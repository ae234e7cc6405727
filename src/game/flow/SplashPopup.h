#pragma once

#include "engine/canvas/CanvasGroup.h"

namespace fennick::game {

/// The curtain drawn over every load: it fades in, blocking the pointer, and fades out again.
class SplashPopup final : public Component {
public:
    static void Describe(TypeBuilder<SplashPopup>& type);

    /// Starts fading in. The curtain is interface, so it fades in unscaled time.
    void Show();

    /// Fades in, and ends once fully shown.
    Routine ShowAsync();

    /// Starts fading out.
    void Hide();

private:
    Routine AnimateSplash(bool show);
    Routine Fade(bool show);

    Handle<CanvasGroup> _canvasGroup;
    float _speed = 3;
    RoutineHandle _fade;
};

} // namespace fennick::game
