/*
 * Makes a bone trail behind its animation. Each late update reads the animated pose, eases towards
 * it from the pose last shown, limits the lag and writes the result back to the bone. The
 * animation has to set the pose anew each frame, or the bone would chase its own output.
 */
#include "presentation/effects/RubberEffect.h"

#include "engine/core/Time.h"
#include "engine/data/TypeBuilder.h"
#include "engine/math/Rotations.h"
#include "engine/scene/Transform.h"

namespace fennick::presentation {

void RubberEffect::Describe(TypeBuilder<RubberEffect>& type) {
    type.Field("bounceFactor", &RubberEffect::bounceFactor)
        .Field("wobbleFactor", &RubberEffect::wobbleFactor)
        .Field("maxTranslation", &RubberEffect::maxTranslation)
        .Field("maxRotationDegrees", &RubberEffect::maxRotationDegrees);
}

void RubberEffect::OnFirstFrame() {
    // Lagging behind a pose it never had would throw the bone in from wherever the record began.
    oldBoneWorldPosition = GetTransform().Position();
    oldBoneWorldRotation = GetTransform().Rotation();
}

void RubberEffect::OnLateUpdate() {
    Transform& bone = GetTransform();
    animatedBoneWorldPosition = bone.Position();
    animatedBoneWorldRotation = bone.Rotation();
    const float seconds = Time::Get().Delta();
    // The factor times the frame's seconds is the share of the gap closed: a `bounceFactor` of 10
    // at 0.02 seconds closes a fifth.
    goalPosition = Slerp(oldBoneWorldPosition, animatedBoneWorldPosition, seconds * bounceFactor);
    goalRotation = Slerp(oldBoneWorldRotation, animatedBoneWorldRotation, seconds * wobbleFactor);

    // The steps start at the animated pose and go towards the lagging one, so the limits cap how
    // far the bone strays, not its speed. With a `maxTranslation` of 0.5, a goal 2 behind leaves
    // the bone 0.5 behind.
    bone.SetRotation(RotateTowards(animatedBoneWorldRotation, goalRotation, maxRotationDegrees));
    bone.SetPosition(MoveTowards(animatedBoneWorldPosition, goalPosition, maxTranslation));
    oldBoneWorldPosition = bone.Position();
    oldBoneWorldRotation = bone.Rotation();
}

} // namespace fennick::presentation
