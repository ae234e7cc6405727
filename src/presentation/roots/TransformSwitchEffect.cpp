/*
 * Works out where a transform should end up and tweens it there. Each `Apply` finds an end value
 * from a start plus `_delta`, kills the tween held in `_animationTween`, and stores a new one that
 * `Pace` has given its update mode, ease and callback. That one field holds the effect's only
 * tween, so an effect drives one change at a time.
 */
#include "presentation/roots/TransformSwitchEffect.h"

#include "engine/data/TypeBuilder.h"
#include "engine/tween/Motions.h"

namespace fennick::presentation {

void TransformSwitchEffect::Describe(TypeBuilder<TransformSwitchEffect>& type) {
    type.Namespace("Misc.RootProviders.Runtime.Effects")
        .Abstract()
        .Field("_delta", &TransformSwitchEffect::_delta)
        .Field("_useLocal", &TransformSwitchEffect::_useLocal)
        .Field("_tweenParameters", &TransformSwitchEffect::_tweenParameters);
}

Tween TransformSwitchEffect::Pace(Tween tween, Callback onComplete) const {
    return tween.WithUpdate(_tweenParameters.Update).WithEase(_tweenParameters.Ease).Then(std::move(onComplete));
}

void LocalMoveTransformEffect::Describe(TypeBuilder<LocalMoveTransformEffect>& type) {
    type.Namespace("Misc.RootProviders.Runtime.Effects").Base<TransformSwitchEffect>();
}

void LocalMoveTransformEffect::Apply(Transform& target, Callback onComplete) {
    // The start only serves to find the end point. With the default delta, a transform at (1, 2,
    // 0) goes to (1, 2.5, 0), or to (0, 0.5, 0) when `_useLocal` is off.
    const Vector3 start = _useLocal ? target.LocalPosition() : InitialValue();
    _animationTween.Kill();
    _animationTween =
        Pace(TweenLocalPosition(target, start + _delta, _tweenParameters.Duration), std::move(onComplete));
}

void ScaleTransformEffect::Describe(TypeBuilder<ScaleTransformEffect>& type) {
    type.Namespace("Misc.RootProviders.Runtime.Effects").Base<TransformSwitchEffect>();
}

void ScaleTransformEffect::Apply(Transform& target, Callback onComplete) {
    target.SetLocalScale(InitialValue());
    const Vector3 start = _useLocal ? target.LocalScale() : InitialValue();
    _animationTween.Kill();
    _animationTween = Pace(TweenScale(target, start + _delta, _tweenParameters.Duration), std::move(onComplete));
}

} // namespace fennick::presentation
