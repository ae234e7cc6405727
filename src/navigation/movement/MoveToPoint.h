#pragma once

#include "engine/scene/Transform.h"

namespace fennick::navigation {

/// Moves its object in a straight line towards a point, in its parent's space or in the world's, and stops once
/// near it. A point given in data other than the origin starts it on its first frame.
class MoveToPoint final : public Component {
public:
    static void Describe(TypeBuilder<MoveToPoint>& type);

    void StartMoveToPoint(const Vector3& _movePoint, float _speed, bool _useLocalCoords);

    /// To the local position it had on its first frame.
    void ReturnBack(float _speed);

    bool IsFinished() const { return isFinished; }

private:
    void OnFirstFrame() override;
    void OnUpdate() override;

    Vector3 initPosition{};
    Vector3 movePoint{};
    float speed = 5;
    bool isFinished = true;
    bool isNeedUseLocalCoords = true;
};

} // namespace fennick::navigation
