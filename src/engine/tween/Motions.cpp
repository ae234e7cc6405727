/*
 * Expresses transform changes as tweens. Where a plain blend from start to target will do,
 * `TweenValue` gets a getter and a setter; rotations, turns and punches need their own formula and
 * go through `TweenFrom`. Every step computes from the start value kept by the tween, not from the
 * previous step, so errors do not add up.
 */
#include "engine/tween/Motions.h"

namespace fennick::inline engine {

namespace {

// The share of the punch to add at `progress`. One oscillation makes 3 swings: at 0.5 the sine is
// -1 and the second swing's weight is 1 - 1/3, so the result is about -0.67, or -0.33 with an
// elasticity of 0.5.
float PunchStrength(float progress, int oscillations, float elasticity) {
    // Makes the scale end exactly where it began, which the rounded sine would miss, and ignores
    // progress that a curve pushes outside 0 to 1.
    if (progress <= 0 || progress >= 1) {
        return 0;
    }
    const auto swings = static_cast<float>(1 + 2 * std::max(oscillations, 0));
    const float strength = std::sin(Pi * progress * swings) * (1 - std::floor(progress * swings) / swings);
    return strength < 0 ? strength * Clamp01(elasticity) : strength;
}

} // namespace

Tween TweenPosition(Transform& transform, const Vector3& to, float seconds) {
    return TweenValue(transform, &Transform::Position, &Transform::SetPosition, to, seconds);
}

Tween TweenLocalPosition(Transform& transform, const Vector3& to, float seconds) {
    return TweenValue(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, to, seconds);
}

Tween TweenHeight(Transform& transform, float to, float seconds) {
    const auto height = [](const Transform& target) { return target.Position().y; };
    const auto setHeight = [](Transform& target, float y) {
        // x and z must be taken at each step; values kept from the start would undo any sideways
        // movement.
        const Vector3 position = target.Position();
        target.SetPosition({position.x, y, position.z});
    };
    return TweenValue(transform, height, setHeight, to, seconds);
}

Tween TweenRotation(Transform& transform, const Quaternion& to, float seconds) {
    // Quaternions need `slerp` instead of the straight blend in `TweenValue`.
    return TweenFrom(transform, seconds, &Transform::Rotation,
                     [&transform, to](const Quaternion& from, float progress) {
                         transform.SetRotation(glm::slerp(from, to, progress));
                     });
}

Tween TweenLocalTurn(Transform& transform, const Vector3& degrees, float seconds) {
    const auto angles = [](const Transform& target) { return ToEuler(target.LocalRotation()); };
    // The angles are read once and the turn is added to them. Halfway through 720 degrees the sum
    // is the start plus 360, a full turn that could not be told from a rotation read back.
    return TweenFrom(transform, seconds, angles, [&transform, degrees](const Vector3& from, float progress) {
        transform.SetLocalRotation(FromEuler(from + degrees * progress));
    });
}

Tween TweenScale(Transform& transform, const Vector3& to, float seconds) {
    return TweenValue(transform, &Transform::LocalScale, &Transform::SetLocalScale, to, seconds);
}

Tween TweenPunchScale(Transform& transform, const Vector3& punch, float seconds, int oscillations, float elasticity) {
    // `punch` is copied because the step outlives this call, while the transform is held by
    // reference.
    return TweenFrom(transform, seconds, &Transform::LocalScale, [=, &transform](const Vector3& from, float progress) {
        transform.SetLocalScale(from + punch * PunchStrength(progress, oscillations, elasticity));
    });
}

} // namespace fennick::inline engine
