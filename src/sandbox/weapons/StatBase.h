#pragma once

#include "engine/data/TypeBuilder.h"
#include "engine/math/Shapes.h"

namespace fennick::sandbox {

/// The numbers of one spell level. A spell kind with more to say derives a record of its own.
class StatBase {
public:
    static void Describe(TypeBuilder<StatBase>& type);

    virtual ~StatBase() = default;

    int Damage() const { return _damage; }

    /// The push handed to a hit.
    float RagdollVelocity() const { return _ragdollVelocity; }

    const Vector2& CameraShakePowerMinMax() const { return _cameraShakePowerMinMax; }
    float CameraShakeDuration() const { return _cameraShakeDuration; }

    /// How much each projectile is scaled.
    float ScaleMultiplay() const { return _scaleMultiplay; }

    /// Seconds between shots.
    float ShotDelay() const { return static_cast<float>(_shotDelayInMiliSecond) / 1000; }

    /// Units a second.
    float ShotSpeed() const { return _shotSpeed; }

    /// How far a flight goes, for those that measure it.
    float CircularDistance() const { return _distance; }

    const Vector2& CubicDistanceOffset() const { return _cubicDistanceOffset; }

    /// Width (x) and depth (y) of the life box.
    const Vector2& Distance() const { return _cubicDistance; }

    /// Ammunition at the start of use.
    int BulletCount() const { return _bulletCount; }

    /// The box, 100 units high, in which a weapon looks for targets and a projectile lives.
    Bounds LifeBox(const Vector3& center) const;

private:
    int _damage = 0;
    float _ragdollVelocity = 0;
    Vector2 _cameraShakePowerMinMax;
    float _cameraShakeDuration = 0;
    float _scaleMultiplay = 1;
    int _shotDelayInMiliSecond = 0;
    float _shotSpeed = 0;
    float _distance = 10;
    Vector2 _cubicDistanceOffset = {0, 2.5f};
    Vector2 _cubicDistance;
    int _bulletCount = 0;
};

} // namespace fennick::sandbox
