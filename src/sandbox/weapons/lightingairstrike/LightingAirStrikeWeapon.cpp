/*
 * Runs a routine for each shot that drops strikes until `_remainAmmo` is used up, and then sets
 * the bullet count to 0. `_remainAmmo` outlives the routine, so a shot that ends midway leaves the
 * rest of the strikes to the next one.
 */
#include "sandbox/weapons/lightingairstrike/LightingAirStrikeWeapon.h"

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/Template.h"
#include "sandbox/weapons/lightingairstrike/LightingAirStrikeData.h"
#include "sandbox/weapons/lightingairstrike/LightingAirStrikeProjectile.h"

namespace fennick::sandbox {

void LightingAirStrikeWeapon::Describe(TypeBuilder<LightingAirStrikeWeapon>& type) {
    type.Base<WeaponBase>()
        .Namespace(LightingAirStrikeNamespace)
        .Field("_projectile", &LightingAirStrikeWeapon::_projectile)
        .Field("_remainAmmo", &LightingAirStrikeWeapon::_remainAmmo);
}

const StatBase& LightingAirStrikeWeapon::BaseStats() const {
    return SpellDataAs<LightingAirStrikeData>().Stats();
}

void LightingAirStrikeWeapon::OnStartUse_Internal() {
    Log::Info("startUse");
    OnBulletCountChange.Add({this, &LightingAirStrikeWeapon::RefillOnCount});
    _remainAmmo = SpellDataAs<LightingAirStrikeData>().ShotsCount();
}

void LightingAirStrikeWeapon::RefillOnCount(int count) {
    // Zero is the count that `Strike` sets when it is done; a refill on it would ready new strikes
    // without a new bullet.
    if (count != 0) {
        _remainAmmo = SpellDataAs<LightingAirStrikeData>().ShotsCount();
    }
}

void LightingAirStrikeWeapon::OnStartShot() {
    Log::Info("StartShot");
    _strikeRoutine = StartRoutine(Strike());
}

void LightingAirStrikeWeapon::OnEndShot() {
    // Cancels only the wait for the next strike. Those already created live out their own
    // lifetime.
    _strikeRoutine.Stop();
}

void LightingAirStrikeWeapon::OnEnable() {
    // Deactivation ends the strikes midway; without fresh ones the spell would never spend its bullet.
    if (IsShot() && _remainAmmo > 0 && !_strikeRoutine.IsRunning()) {
        _strikeRoutine = StartRoutine(Strike());
    }
}

Routine LightingAirStrikeWeapon::Strike() {
    while (_remainAmmo > 0) {
        // The wait comes before the first strike too: three strikes with a delay of 0.5 fall at
        // 0.5, 1.0 and 1.5 seconds, and the bullet is spent right after the last.
        co_await Seconds(BaseStats().ShotDelay());
        CreateStrike();
        --_remainAmmo;
    }
    SetBulletCount(0);
}

void LightingAirStrikeWeapon::CreateStrike() {
    // The circle is stretched by the box, so strikes fall within an ellipse around the weapon, at
    // its height. With a box of (4, 2), the point (0.5, -0.5) lands 2 along x and -1 along z from
    // it.
    const Vector2 point = Random::Get().InsideUnitCircle();
    const Vector3 weapon = GetTransform().Position();
    const Vector2& box = BaseStats().Distance();
    LightingAirStrikeProjectile& strike = Instantiate(
        *_projectile, {.position = Vector3(weapon.x + point.x * box.x, weapon.y, weapon.z + point.y * box.y)});
    strike.Damage = BaseStats().Damage();
    strike.Lifetime = SpellDataAs<LightingAirStrikeData>().ShotLifetime();
    strike.Team = CurrentTeam();
}

} // namespace fennick::sandbox
