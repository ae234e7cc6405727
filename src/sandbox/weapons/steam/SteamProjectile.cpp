#include "sandbox/weapons/steam/SteamProjectile.h"

#include "engine/data/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "sandbox/weapons/steam/SteamData.h"

namespace fennick::sandbox {

void SteamProjectile::Describe(TypeBuilder<SteamProjectile>& type) {
    type.Base<WaterProjectile>().Namespace(SteamNamespace).Operation("StartDispose", &SteamProjectile::StartDispose);
}

const SteamData& SteamProjectile::Data() const {
    const auto* data = dynamic_cast<const SteamData*>(SpellData());
    if (!data) {
        throw InvalidOperationError(Label() + " was fired by a spell without SteamData");
    }
    return *data;
}

void SteamProjectile::StartDispose() {
    if (!_isDisposing.IsRunning()) {
        _isDisposing = StartRoutine(Dispose(Data().DisposeTime()));
    }
}

Routine SteamProjectile::Dispose(float seconds) {
    co_await Seconds(seconds);
    Destroy(Owner());
    _isDisposing = {};
}

float SteamProjectile::MoveTick(float dt, float /*speed*/) {
    const float lifetime = Data().Stats().Lifetime();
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
