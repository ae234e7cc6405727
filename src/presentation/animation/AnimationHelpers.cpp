/*
 * Drives an animator or a transform from the engine's frame callbacks, in three components that do
 * not depend on one another. Two of them only write to an animator. The third, `PunchScaler`, is
 * triggered through `Scale`, which relies on the scale recorded on the first frame.
 */
#include "presentation/animation/AnimationHelpers.h"

#include "engine/core/Time.h"
#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Motions.h"

#include <cmath>

namespace fennick::presentation {

namespace {
// How far the time scale may stray from 1 before the game counts as in slow or fast motion.
constexpr float BlurTolerance = 0.1f;
} // namespace

void ForceAnimation::Describe(TypeBuilder<ForceAnimation>& type) {
    type.Field("_animator", &ForceAnimation::_animator).Field("_animationName", &ForceAnimation::_animationName);
}

void ForceAnimation::OnFirstFrame() {
    _animator->Play(_animationName);
}

void AnimatorBlur::Describe(TypeBuilder<AnimatorBlur>& type) {
    type.Requires<Animator>().Field("_isBlur", &AnimatorBlur::_isBlur);
}

void AnimatorBlur::OnCreate() {
    _animator = Owner().Find<Animator>();
}

void AnimatorBlur::OnFirstFrame() {
    _animator->SetBool(_start, true);
}

void AnimatorBlur::OnUpdate() {
    // Written every frame, so the flag also clears once the scale is back near 1. A scale of 0.5
    // is 0.5 away and sets it; 1.05 is only 0.05 away and does not.
    _animator->SetBool(_blur, std::abs(Time::Get().Scale() - 1) > BlurTolerance);
}

void PunchScaler::Describe(TypeBuilder<PunchScaler>& type) {
    type.Field("_target", &PunchScaler::_target)
        .Field("_strength", &PunchScaler::_strength)
        .Field("_animationDuration", &PunchScaler::_animationDuration)
        .Operation("Scale", &PunchScaler::Scale);
}

void PunchScaler::OnFirstFrame() {
    _initialScale = _target->LocalScale();
}

void PunchScaler::Scale() {
    Transform& target = *_target;
    // A punch cut off midway leaves an in-between scale. Starting from the recorded one keeps
    // quick repeats from adding up.
    target.SetLocalScale(_initialScale);
    KillTweens(target);
    TweenPunchScale(target, {_strength.x, _strength.y, 0}, _animationDuration, 0, 1);
}

void PunchScaler::OnDestroy() {
    // The target may belong to another object that lives on, so a punch under way is ended with
    // this component.
    KillTweens(_target);
}

} // namespace fennick::presentation
