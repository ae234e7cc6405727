#pragma once

#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "sandbox/weapons/WeaponBase.h"

#include <array>

namespace fennick::sandbox {

/// A beam along the weapon's forward axis, shown while it shoots. Once every `ShotDelay` of shooting it burns the
/// first damageable on its line, however far, and spends a bullet whether it hit or not.
class LaserWeapon final : public WeaponBase {
public:
    static void Describe(TypeBuilder<LaserWeapon>& type);

    /// The stats of the spell's `LaserData`.
    const StatBase& BaseStats() const override;
    int SetStartBulletCount() const override { return BaseStats().BulletCount(); }

    /// Lays the beam's lines and its end out to that length. Its lines run along the beam's -z.
    void UpdateLaserSettings(float distance);

    /// Where it aimed last.
    const Vector3& Direction() const { return _direction; }

protected:
    void OnStartUse_Internal() override;
    void OnStartShot() override;
    void OnEndShot() override;

private:
    /// Rays see at most so many colliders.
    static constexpr std::size_t MaxHits = 50;

    void OnEnable() override;
    void OnUpdate() override;

    Routine DamageLoop();
    void ThrowDamage();
    void Aim();
    void ShowBeam(bool isShown);

    Handle<SceneObject> _laserObj;
    /// The beam object faces away from where it shines.
    bool _isMirrorLaser = false;
    float _endPointOffset = 0;
    std::vector<Handle<LineRenderer>> _lineRenderers;
    Handle<Transform> _endPoint;
    Vector3 _direction = Axis::Forward;
    /// Kept between shots, so that a shot allocates nothing.
    std::array<CastHit, MaxHits> _hits;
    RoutineHandle _damageRoutine;
};

} // namespace fennick::sandbox
