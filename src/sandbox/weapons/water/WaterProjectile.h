#pragma once

#include "sandbox/weapons/SimpleProjectile.h"
#include "sandbox/weapons/water/WaterData.h"

namespace fennick::sandbox {

/// A blob of water: it hits as a simple projectile does, then shoves the target away from itself along the ground
/// with a `Neitral` hit of nothing, which reaches any side and moves the target through its hit reactions.
class WaterProjectile : public SimpleProjectile {
public:
    static void Describe(TypeBuilder<WaterProjectile>& type);

    /// The blob shares the stats with the spell they come from.
    void InitWater(std::shared_ptr<const WaterStat> data);

protected:
    /// Throws an `InvalidOperationError` before `InitWater`.
    const WaterStat& GetWaterStat() const;

    void DealDamage(Damageable& damageable) override;

private:
    std::shared_ptr<const WaterStat> _waterStat;
};

} // namespace fennick::sandbox
