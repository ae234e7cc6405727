#pragma once

#include "sandbox/weapons/SimpleProjectile.h"

namespace fennick::sandbox {

/// A pulse that stays where it was fired, grows and shrinks along its spell's curve as if it travelled at the shot
/// speed, and hurts everything new that it touches. It never ends itself: its template does.
class CirculImpulsProjectile final : public SimpleProjectile {
public:
    static void Describe(TypeBuilder<CirculImpulsProjectile>& type);

private:
    void OnInitBase() override;
    float MoveTick(float dt, float speed) override;
    void OnEnterToTarget(Damageable& damageable) override;

    Vector3 _normalScale;
};

} // namespace fennick::sandbox
