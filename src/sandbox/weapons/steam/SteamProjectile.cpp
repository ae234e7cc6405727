#include "sandbox/weapons/steam/SteamProjectile.h"

#include "engine/scene/SceneObject.h"
#include "sandbox/weapons/steam/SteamData.h"

namespace fennick::sandbox {

void SteamProjectile::Describe(TypeBuilder<SteamProjectile>& type) {
    type.Base<WaterProjectile>().Namespace(SteamNamespace).Operation("StartDispose", &SteamProjectile::StartDispose);
}

void SteamProjectile::StartDispose() {
    if (!_isDisposing.IsRunning()) {
        _isDisposing = StartRoutine(Dispose(SpellDataAs<SteamData>().DisposeTime()));
    }
}

Routine SteamProjectile::Dispose(float seconds) {
    co_await Seconds(seconds);
    Destroy(Owner());
    _isDisposing = {};
}

float SteamProjectile::MoveTick(float dt, float /*speed*/) {
    const float lifetime = SpellDataAs<SteamData>().Stats().Lifetime();
    // A cloud without a lifetime has covered its distance at once, rather than an endless or undefined one.
    if (lifetime <= 0) {
        return Stat().CircularDistance();
    }
    return dt / lifetime * Stat().CircularDistance();
}

void SteamProjectile::OnEnterToTarget(Damageable& damageable) {
    StartDispose();
    DealDamage(damageable);
}

} // namespace fennick::sandbox
