#pragma once

#include "engine/camera/CameraExtension.h"

namespace fennick::presentation {

/// Keeps the virtual camera on its object at one height, whatever its body stage does.
class LockCameraY final : public CameraExtension {
public:
    static void Describe(TypeBuilder<LockCameraY>& type);

    void OnBodyPlaced(CameraState& state) override { state.position.y = _yPosition; }

private:
    float _yPosition = 10;
};

/// Moves its object over the ground with the arrow keys, faster with Shift: for looking round during development.
class CameraKeyboardMovement final : public Component {
public:
    static void Describe(TypeBuilder<CameraKeyboardMovement>& type);

private:
    void OnUpdate() override;

    /// Units a second.
    float moveSpeed = 1.5f;
    float boostCoef = 2;
};

} // namespace fennick::presentation
