#pragma once

#include "engine/scene/Transform.h"

namespace fennick::navigation {

/// Moves its object along its own forward direction at a steady speed.
class MoveForward final : public Component {
public:
    static void Describe(TypeBuilder<MoveForward>& type);

private:
    void OnUpdate() override;

    /// Units a second.
    float _speed = 0;
};

} // namespace fennick::navigation
