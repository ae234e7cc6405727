#pragma once

#include "engine/scene/Transform.h"

namespace fennick::navigation {

/// Turns its object endlessly about its local axes, at a steady pace, while enabled.
class Rotatable final : public Component {
public:
    static void Describe(TypeBuilder<Rotatable>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Laps a second. It stands still at none.
    float _speed = 0.2f;
    /// Degrees of one lap, which may be more than a full turn.
    Vector3 _direction = {0, 360, 0};
};

} // namespace fennick::navigation
