#pragma once

#include "engine/math/Vectors.h"
#include "engine/tween/Tween.h"
#include "foundation/records/TweenParameters.h"

namespace fennick::inline engine {
class Transform;
}

namespace fennick::presentation {

/// A tweened change that goes with showing or hiding a transform.
class TransformSwitchEffect {
public:
    static void Describe(TypeBuilder<TransformSwitchEffect>& type);

    virtual ~TransformSwitchEffect() { Dispose(); }

    /// Where the change starts when it does not start from the transform's own value.
    virtual Vector3 InitialValue() const { return Vector3(0); }

    /// Replaces the change under way; `onComplete` comes at the end.
    virtual void Apply(Transform& target, Callback onComplete) = 0;

    /// Stops the change under way, without its callback.
    virtual void Dispose() { _animationTween.Kill(); }

protected:
    Vector3 _delta{0};
    bool _useLocal = true;
    foundation::ExtendedTweenParameters _tweenParameters;
    Tween _animationTween;

    Tween Pace(Tween tween, Callback onComplete) const;
};

/// Moves the transform by `_delta` in its parent's space.
class LocalMoveTransformEffect final : public TransformSwitchEffect {
public:
    static void Describe(TypeBuilder<LocalMoveTransformEffect>& type);

    LocalMoveTransformEffect() { _delta = Vector3(0, 0.5f, 0); }

    void Apply(Transform& target, Callback onComplete) override;
};

/// Grows the transform from `InitialValue` by `_delta`.
class ScaleTransformEffect final : public TransformSwitchEffect {
public:
    static void Describe(TypeBuilder<ScaleTransformEffect>& type);

    ScaleTransformEffect() { _delta = Vector3(1); }

    void Apply(Transform& target, Callback onComplete) override;
};

} // namespace fennick::presentation
