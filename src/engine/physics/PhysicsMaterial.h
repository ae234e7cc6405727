#pragma once

#include "engine/data/DataAsset.h"

namespace fennick::inline engine {

/// How a collider's surface grips and bounces. Of two that touch, the friction is their mean and the greater
/// bounciness counts.
class PhysicsMaterial final : public DataAsset {
public:
    /// That of a collider without a material, which does not bounce either.
    static constexpr float DefaultFriction = 0.6f;

    static void Describe(TypeBuilder<PhysicsMaterial>& type);

    float Friction() const { return _friction; }
    float Bounciness() const { return _bounciness; }

private:
    float _friction = DefaultFriction;
    float _bounciness = 0;
};

} // namespace fennick::inline engine
