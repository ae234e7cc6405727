#pragma once

#include "sandbox/damage/Damageable.h"

namespace fennick::sandbox {

/// One bolt from the sky: for `Lifetime` seconds it hits every damageable that comes into its trigger.
class LightingAirStrikeProjectile final : public Component {
public:
    static void Describe(TypeBuilder<LightingAirStrikeProjectile>& type);

    /// Seconds, counted from its first frame.
    float Lifetime = 0;
    int Damage = 0;
    Damageable::Team Team = Damageable::Team::Neitral;

private:
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;
    Routine DestroyLater(float seconds);
};

} // namespace fennick::sandbox
