/*
 * Runs an endless chain of height tweens: MoveUp and MoveDown each hand the other to
 * TweenLocalHeight as the follow-up. Enabling records the middle height and starts the chain in
 * the chosen direction, at once or after a random delay; disabling kills the object's tweens,
 * which breaks it.
 */
#include "navigation/movement/UpDownMovement.h"

#include "engine/data/TypeBuilder.h"
#include "engine/math/Random.h"
#include "engine/tween/Motions.h"
#include "engine/tween/Tweens.h"

namespace fennick::navigation {

void UpDownMovement::Describe(TypeBuilder<UpDownMovement>& type) {
    type.Base<foundation::ExtendedBehavior<>>()
        .Field("_offset", &UpDownMovement::_offset)
        .Field("_speed", &UpDownMovement::_speed)
        .Field("_randomDelay", &UpDownMovement::_randomDelay)
        .Field("_maxDelay", &UpDownMovement::_maxDelay)
        .Field("_startDirection", &UpDownMovement::_startDirection)
        .Field("_ease", &UpDownMovement::_ease)
        .AfterRead([](UpDownMovement& movement) {
            movement._offset = std::max(movement._offset, 0.0f);
            movement._speed = std::max(movement._speed, 0.0f);
        });
}

void UpDownMovement::OnEnable() {
    // Must be read before the chain starts, as both ends of the bob are measured from it.
    _initialPositionY = GetTransform().LocalPosition().y;
    const Callback start = _startDirection == Direction::Up ? Callback(this, &UpDownMovement::MoveUp)
                                                            : Callback(this, &UpDownMovement::MoveDown);
    if (_randomDelay) {
        InvokeAtTime(Random::Get().Range(0.0f, _maxDelay), start);
    } else {
        start();
    }
}

void UpDownMovement::OnDisable() {
    Tweens::Get().Kill(GetTransform());
}

void UpDownMovement::MoveUp() {
    const float top = _initialPositionY + _offset;
    TweenLocalHeight(top, top - GetTransform().LocalPosition().y, {this, &UpDownMovement::MoveDown});
}

void UpDownMovement::MoveDown() {
    const float bottom = _initialPositionY - _offset;
    TweenLocalHeight(bottom, GetTransform().LocalPosition().y - bottom, {this, &UpDownMovement::MoveUp});
}

void UpDownMovement::TweenLocalHeight(float to, float distance, Callback then) {
    // Standing still, it has nowhere to go in any time.
    if (_speed <= 0) {
        // The follow-up is dropped too; called at once, MoveUp and MoveDown would call each other
        // without end.
        return;
    }
    const auto height = [](const Transform& target) { return target.LocalPosition().y; };
    const auto setHeight = [](Transform& target, float y) {
        const Vector3 position = target.LocalPosition();
        target.SetLocalPosition({position.x, y, position.z});
    };
    // Time is distance over speed: with offset and speed both 1, the first leg from the middle
    // takes 1 second and each later one 2. An object already past the end gets a duration of 0
    // rather than a negative one.
    TweenValue(GetTransform(), height, setHeight, to, std::max(distance, 0.0f) / _speed)
        .WithEase(_ease)
        .Then(std::move(then));
}

} // namespace fennick::navigation
