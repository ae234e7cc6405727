/*
 * Gives a projectile shared water stats and uses their punch force for a second, damage-free hit
 * after the ordinary one.
 */
#include "sandbox/weapons/water/WaterProjectile.h"

#include "sandbox/damage/RepulsionParameter.h"

namespace fennick::sandbox {

void WaterProjectile::Describe(TypeBuilder<WaterProjectile>& type) {
    type.Base<SimpleProjectile>().Namespace(WaterNamespace);
}

void WaterProjectile::InitWater(std::shared_ptr<const WaterStat> data) {
    _waterStat = std::move(data);
}

const WaterStat& WaterProjectile::GetWaterStat() const {
    if (!_waterStat) {
        throw InvalidOperationError(Label() + " has no water stats: it needs a water weapon or InitWater");
    }
    return *_waterStat;
}

void WaterProjectile::DealDamage(Damageable& damageable) {
    // Read before the ordinary hit, so that a blob without stats throws before it has dealt any
    // damage.
    const float punchForce = GetWaterStat().PunchForce();
    SimpleProjectile::DealDamage(damageable);
    // Height is dropped before normalizing: an offset of (3, 5, 4) pushes along (0.6, 0, 0.8).
    const Vector3 offset = damageable.GetTransform().Position() - Position();
    damageable.DealDamage(
        0, Damageable::Team::Neitral,
        {std::make_shared<RepulsionParameter>(Normalized(Vector3(offset.x, 0, offset.z)), punchForce)});
}

} // namespace fennick::sandbox
