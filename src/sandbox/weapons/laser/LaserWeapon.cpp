/*
 * Burns along a ray from a routine that starts with the weapon's use, while shots only show and
 * hide the beam object. `OnUpdate` turns the visible beam each frame and `ThrowDamage` aims again
 * for itself, so a burn doesn't rely on a direction left from an earlier frame.
 */
#include "sandbox/weapons/laser/LaserWeapon.h"

#include "engine/math/Rotations.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "sandbox/damage/RepulsionParameter.h"
#include "sandbox/weapons/laser/LaserData.h"

namespace fennick::sandbox {

void LaserWeapon::Describe(TypeBuilder<LaserWeapon>& type) {
    type.Base<WeaponBase>()
        .Namespace(LaserNamespace)
        .Field("_laserObj", &LaserWeapon::_laserObj)
        .Field("_isMirrorLaser", &LaserWeapon::_isMirrorLaser)
        .Field("_endPointOffset", &LaserWeapon::_endPointOffset)
        .Field("_lineRenderers", &LaserWeapon::_lineRenderers)
        .Field("_endPoint", &LaserWeapon::_endPoint)
        .Operation("UpdateLaserSettings", &LaserWeapon::UpdateLaserSettings);
}

const StatBase& LaserWeapon::BaseStats() const {
    return SpellDataAs<LaserData>().Stats();
}

// Only point 0 of each line moves. With a distance of 10 and an offset of 0.5, that point lies at
// z = -10 and the end point at z = -10.5.
void LaserWeapon::UpdateLaserSettings(float distance) {
    for (const Handle<LineRenderer>& line : _lineRenderers) {
        if (line) {
            line->SetPoint(0, {0, 0, -distance});
        }
    }
    if (_endPoint) {
        _endPoint->SetLocalPosition({0, 0, -(_endPointOffset + distance)});
    }
}

void LaserWeapon::OnStartUse_Internal() {
    _damageRoutine = StartRoutine(DamageLoop());
    // Hides the beam, in whatever state the template left it, until the first shot.
    OnEndShot();
}

void LaserWeapon::OnStartShot() {
    ShowBeam(true);
}

void LaserWeapon::OnEndShot() {
    ShowBeam(false);
}

void LaserWeapon::ShowBeam(bool isShown) {
    if (_laserObj) {
        _laserObj->SetActive(isShown);
    }
}

// The check for a running routine keeps a second loop from starting beside the first, which would
// burn and spend bullets twice as often.
void LaserWeapon::OnEnable() {
    // Deactivation ends the damage routine; without a fresh one the laser would never burn again.
    if (IsInUse() && !_damageRoutine.IsRunning()) {
        _damageRoutine = StartRoutine(DamageLoop());
    }
}

void LaserWeapon::OnUpdate() {
    if (!IsShot()) {
        return;
    }
    Aim();
    if (_laserObj) {
        Transform& beam = _laserObj->GetTransform();
        beam.SetRotation(LookRotation(_isMirrorLaser ? -_direction : _direction));
        beam.SetLocalScale(Vector3(BaseStats().ScaleMultiplay()));
    }
}

void LaserWeapon::Aim() {
    _direction = GetTransform().Forward();
}

Routine LaserWeapon::DamageLoop() {
    while (true) {
        // The wait goes on whether or not the weapon shoots. With a delay of 0.5, a shot begun 0.4
        // into the wait burns 0.1 later, and one that begins and ends within a single wait burns
        // nothing.
        co_await Seconds(BaseStats().ShotDelay());
        if (IsShot()) {
            ThrowDamage();
        }
    }
}

void LaserWeapon::ThrowDamage() {
    Aim();
    const Vector3 origin = GetTransform().Position();
    const std::size_t count = Physics::Get().CastRayInto({origin, _direction}, _hits);
    for (const CastHit& hit : std::span(_hits).first(count)) {
        const Handle<Damageable> damageable = hit.collider->Owner().Find<Damageable>();
        // Colliders without a damageable are passed over, so they don't stop the beam.
        if (!damageable) {
            continue;
        }
        const Vector3 push = Normalized(damageable->GetTransform().Position() - origin);
        damageable->DealDamage(BaseStats().Damage(), CurrentTeam(),
                               {std::make_shared<RepulsionParameter>(push, BaseStats().RagdollVelocity())});
        break;
    }
    SetBulletCount(BulletCount() - 1);
}

} // namespace fennick::sandbox
