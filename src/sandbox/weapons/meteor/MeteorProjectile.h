#pragma once

#include "sandbox/weapons/SimpleProjectile.h"

namespace fennick::sandbox {

class MeteorStats;

/// Flies a ballistic arc to its target, or as far as its flight reaches, and blasts everything under it when it
/// comes down to its spell's height. It passes through what it meets on the way.
class MeteorProjectile final : public SimpleProjectile {
public:
    static void Describe(TypeBuilder<MeteorProjectile>& type);

    /// Aims at the target when it is within `CircularDistance`, and otherwise that far ahead, at the meteor's height.
    void InitMeteor(float angle);

    /// The launch that carries a body from one point to the other at an elevation of `angle` degrees. Where no
    /// launch at that elevation reaches, or the angle allows none, it is zero, so the meteor drops where it is.
    static Vector3 CalculateVelocity(const Vector3& from, const Vector3& to, float angle);

    const Vector3& Velocity() const { return _velocity; }

private:
    float MoveTick(float dt, float speed) override;
    void OnEnterToTarget(Damageable&) override {}

    const MeteorStats& Stats() const;
    void AreaAttack(const MeteorStats& stats);

    Vector3 _velocity;
};

} // namespace fennick::sandbox
