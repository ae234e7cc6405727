#pragma once

#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

#include <optional>

// Each of these starts from whatever the value is at the tween's first step.

namespace fennick::inline engine {

/// Starts a tween whose `step(start, progress)` is also given what `read(target)` found at the first step.
template <class Target, class Read, class Step>
Tween TweenFrom(Target& target, float seconds, Read read, Step step) {
    using Start = std::remove_cvref_t<std::invoke_result_t<Read, Target&>>;
    return Tweens::Get().Start(target, seconds,
                               [&target, read = std::move(read), step = std::move(step),
                                start = std::optional<Start>()](float progress) mutable {
                                   if (!start) {
                                       start = std::invoke(read, target);
                                   }
                                   step(*start, progress);
                               });
}

/// Tweens a number or a vector of `target`, which `get` and `set` take as their first argument.
template <class Target, class Get, class Set, class Value>
Tween TweenValue(Target& target, Get get, Set set, const Value& to, float seconds) {
    return TweenFrom(target, seconds, get, [=, &target](const Value& from, float progress) {
        std::invoke(set, target, progress == 1 ? to : from + (to - from) * progress);
    });
}

Tween TweenPosition(Transform& transform, const Vector3& to, float seconds);
Tween TweenLocalPosition(Transform& transform, const Vector3& to, float seconds);

/// Changes the world's y alone, so something else may move the object sideways meanwhile.
Tween TweenHeight(Transform& transform, float to, float seconds);

/// To a world rotation, the short way round.
Tween TweenRotation(Transform& transform, const Quaternion& to, float seconds);

/// Adds to the local Euler angles, however many full turns that makes.
Tween TweenLocalTurn(Transform& transform, const Vector3& degrees, float seconds);

/// The local scale.
Tween TweenScale(Transform& transform, const Vector3& to, float seconds);

/// Swells the local scale by `punch` and lets it back. Each oscillation adds a weaker swing the other way and back;
/// `elasticity`, 0 to 1, is how far those go below the starting scale.
Tween TweenPunchScale(Transform& transform, const Vector3& punch, float seconds, int oscillations = 0,
                      float elasticity = 1);

} // namespace fennick::inline engine
