#pragma once

#include "engine/scene/Component.h"
#include "sandbox/damage/Damageable.h"

namespace fennick::sandbox {

/// Hurts, once per collider, the damageables under a sphere swept straight down from it. Scene wiring sets it off.
class Explosion final : public Component {
public:
    /// The nearest hits that it walks; those beyond are lost.
    static constexpr int MaxHits = 32;

    static void Describe(TypeBuilder<Explosion>& type);

    void Boom();

    Damageable::Team AttackTeam = Damageable::Team::Player;

private:
    void OnDebugDrawSelected(DebugDraw& draw) override;

    float _radius = 0;
    int _damage = 5;
};

} // namespace fennick::sandbox
