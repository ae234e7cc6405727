/*
 * Hurts each damageable that enters the strike's trigger, and destroys the strike's object when
 * its lifetime runs out. The weapon fills in the public fields right after it creates the strike.
 */
#include "sandbox/weapons/lightingairstrike/LightingAirStrikeProjectile.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "sandbox/weapons/lightingairstrike/LightingAirStrikeData.h"

namespace fennick::sandbox {

void LightingAirStrikeProjectile::Describe(TypeBuilder<LightingAirStrikeProjectile>& type) {
    type.Namespace(LightingAirStrikeNamespace)
        .Field("Lifetime", &LightingAirStrikeProjectile::Lifetime)
        .Field("Damage", &LightingAirStrikeProjectile::Damage)
        .Field("Team", &LightingAirStrikeProjectile::Team);
}

void LightingAirStrikeProjectile::OnFirstFrame() {
    // Started here because `Lifetime` is set only once the object exists.
    StartRoutine(DestroyLater(Lifetime));
}

Routine LightingAirStrikeProjectile::DestroyLater(float seconds) {
    co_await Seconds(seconds);
    Destroy(Owner());
}

void LightingAirStrikeProjectile::OnTriggerEnter(Collider& other) {
    // No record is kept of who was hit, so a damageable that leaves and enters again is hurt
    // again.
    if (const Handle<Damageable> damageable = other.Owner().Find<Damageable>()) {
        Log::Info("d");
        damageable->DealDamage(Damage, Team);
    }
}

} // namespace fennick::sandbox
