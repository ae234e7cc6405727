/*
 * Holds a pulse in place while its covered distance goes on counting, so the size curve is read by
 * progress along a flight that never happens. `OnInitBase` must come before the first `MoveTick`,
 * which multiplies the scale stored there.
 */
#include "sandbox/weapons/circulimpuls/CirculImpulsProjectile.h"

#include "sandbox/weapons/circulimpuls/CirculImpulsData.h"

namespace fennick::sandbox {

void CirculImpulsProjectile::Describe(TypeBuilder<CirculImpulsProjectile>& type) {
    type.Base<SimpleProjectile>().Namespace(CirculImpulsNamespace);
}

void CirculImpulsProjectile::OnInitBase() {
    // Read before the zeroing below, or each later size would be zero too.
    _normalScale = GetTransform().LocalScale();
    GetTransform().SetLocalScale(Vector3());
}

float CirculImpulsProjectile::MoveTick(float dt, float speed) {
    const Curve& size = SpellDataAs<CirculImpulsData>().SizeMultiplyOverLifetime();
    GetTransform().SetLocalScale(_normalScale * size.Evaluate(CoverDistanceNormal()));
    if (Rb()) {
        Rb()->SetVelocity(Vector3());
    }
    return dt * speed;
}

void CirculImpulsProjectile::OnEnterToTarget(Damageable& damageable) {
    DealDamage(damageable);
    CreateHitEffect();
}

} // namespace fennick::sandbox
