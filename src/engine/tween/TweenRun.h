#pragma once

#include "engine/tween/Tween.h"

#include <functional>

namespace fennick::inline engine {

class Component;

/// Sets a tween's target to where it should be at that eased progress: 0 at the start and 1 at the end.
using TweenStep = std::function<void(float progress)>;

/// The state of one tween, which `Tweens` owns and a `Tween` refers to.
struct TweenRun final : Object {
    bool IsOver() const { return isEnded || !target; }

    Handle<Object> target;
    /// The target again, where it is a component.
    Handle<Component> component;
    TweenStep step;
    Callback completed;

    float duration = 0;
    double elapsed = 0;
    Ease ease = Ease::OutQuad;
    TweenUpdate update = TweenUpdate::Normal;
    int laps = 1;
    TweenLoop loop = TweenLoop::Restart;
    bool usesUnscaledTime = false;
    bool isEnded = false;
};

} // namespace fennick::inline engine
