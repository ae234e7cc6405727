#pragma once

#include "engine/core/Service.h"
#include "engine/math/Rotations.h"

#include <cstdint>

namespace fennick::inline engine {

/// A random source that gives the same draws for a seed everywhere, which the standard distributions do not.
/// `Random::Get()` is the game's; what is only for show keeps one of its own, so as not to change the battle.
class Random : public Service<Random> {
public:
    explicit Random(std::uint64_t seed = 0) : _state(seed) {}

    void Seed(std::uint64_t seed) { _state = seed; }

    std::uint64_t NextBits();

    /// From 0 up to, but not including, 1.
    float Value();
    double PreciseValue();

    /// From `min` up to, but not including, `max`; `min` when there is no such number.
    int Range(int min, int max);
    float Range(float min, float max);

    Vector2 InsideUnitCircle();
    Vector3 OnUnitSphere();
    Quaternion Rotation();

private:
    std::uint64_t _state;
};

} // namespace fennick::inline engine
