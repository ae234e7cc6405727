#include "sandbox/damage/DamagableWithShield.h"

#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "session/levels/LevelManager.h"

namespace fennick::sandbox {

using session::LevelManager;

void DamagableWithShield::Describe(TypeBuilder<DamagableWithShield>& type) {
    type.Base<Damageable>()
        .Field("_shieldVisual", &DamagableWithShield::_shieldVisual)
        .Field("_duration", &DamagableWithShield::_duration)
        .Operation("ResetData", &DamagableWithShield::ResetData);
}

void DamagableWithShield::OnAwake() {
    ShowShield(false);
}

void DamagableWithShield::OnEnable() {
    Damageable::OnEnable();
    LevelManager::LevelLoaded().Add({this, &DamagableWithShield::ResetData});
    DropEndedShield();
}

void DamagableWithShield::OnDisable() {
    Damageable::OnDisable();
    LevelManager::LevelLoaded().Remove({this, &DamagableWithShield::ResetData});
    DropEndedShield();
}

void DamagableWithShield::DropEndedShield() {
    // A deactivation ends the shield's routine before the disable hook runs, and one that comes while the component
    // is disabled runs no hook at all; either way the routine never lifts its shield. Disabling the component alone
    // leaves the routine running.
    if (!_shieldTimer.IsEmpty() && !IsShielded()) {
        ResetData();
    }
}

void DamagableWithShield::ResetData() {
    ShowShield(false);
    _shieldTimer.Stop();
    _shieldTimer = {};
}

void DamagableWithShield::DealDamage(int /*value*/, Team team, const DamageParameters& damageParameters) {
    if (IsShielded()) {
        return;
    }
    Damageable::DealDamage(1, team, damageParameters);
    // A routine runs only on an active object.
    if (IsAlive() && Owner().IsActiveInHierarchy()) {
        _shieldTimer = StartRoutine(Shield());
    }
}

Routine DamagableWithShield::Shield() {
    ShowShield(true);
    co_await Seconds(_duration);
    ShowShield(false);
    _shieldTimer = {};
}

void DamagableWithShield::ShowShield(bool isShown) {
    if (_shieldVisual) {
        _shieldVisual->SetActive(isShown);
    }
}

} // namespace fennick::sandbox
