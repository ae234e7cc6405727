#pragma once

#include "sandbox/weapons/SimpleProjectileWeapon.h"
#include "sandbox/weapons/water/WaterData.h"

namespace fennick::sandbox {

/// Fires a ring of water weapons at once whenever an enemy is in reach: the first along the world's forward axis,
/// the others evenly round it, whichever way the enemy is. A ring costs one bullet of its own.
class WaterCascadeWeapon final : public SimpleProjectileWeapon {
public:
    static void Describe(TypeBuilder<WaterCascadeWeapon>& type);

    /// The `WaterStat` of the spell's `WaterCascadeData`.
    const WaterStat& Stat() const override;

    /// The ring; the direction given is not used.
    void Shot(Vector2 direction, Handle<Transform> target) override;

protected:
    /// The ring's weapons fire only when this one says, with its owner and spell.
    void OnStartUse_Internal() override;

private:
    /// Water weapons, normally children of this one's object.
    std::vector<Handle<SimpleProjectileWeapon>> weapons;
};

} // namespace fennick::sandbox
