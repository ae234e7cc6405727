#pragma once

#include "engine/tween/Tween.h"
#include "foundation/behaviors/ExtendedBehavior.h"

namespace fennick::navigation {

/// Bobs its object up and down about the local height it had when enabled, at a steady speed.
class UpDownMovement final : public foundation::ExtendedBehavior<> {
public:
    enum class Direction { Up = 0, Down = 1 };

    static void Describe(TypeBuilder<UpDownMovement>& type);

    void MoveUp();
    void MoveDown();

private:
    void OnEnable() override;
    void OnDisable() override;

    void TweenLocalHeight(float to, float distance, Callback then);

    float _offset = 1;
    /// Units a second.
    float _speed = 1;
    bool _randomDelay = true;
    float _maxDelay = 3;
    Direction _startDirection = Direction::Up;
    Ease _ease = Ease::Linear;
    float _initialPositionY = 0;
};

} // namespace fennick::navigation
