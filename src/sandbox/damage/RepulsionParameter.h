#pragma once

#include "engine/math/Vectors.h"
#include "sandbox/damage/IDamageParameter.h"

namespace fennick::sandbox {

/// The push that a hit gives: `Direction` times `Power`.
class RepulsionParameter final : public IDamageParameter {
public:
    RepulsionParameter(const Vector3& direction, float power) : _direction(direction), _power(power) {}

    const Vector3& Direction() const { return _direction; }
    float Power() const { return _power; }

private:
    Vector3 _direction;
    float _power;
};

} // namespace fennick::sandbox
