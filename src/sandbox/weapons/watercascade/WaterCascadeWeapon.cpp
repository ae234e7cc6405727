/*
 * Hands its own owner and spell to a ring of weapons, then fires them together as one shot.
 */
#include "sandbox/weapons/watercascade/WaterCascadeWeapon.h"

#include "engine/math/Rotations.h"
#include "sandbox/weapons/watercascade/WaterCascadeData.h"

namespace fennick::sandbox {

void WaterCascadeWeapon::Describe(TypeBuilder<WaterCascadeWeapon>& type) {
    type.Base<SimpleProjectileWeapon>().Namespace(WaterCascadeNamespace).Field("weapons", &WaterCascadeWeapon::weapons);
}

const WaterStat& WaterCascadeWeapon::Stat() const {
    return SpellDataAs<WaterCascadeData>().Stats();
}

void WaterCascadeWeapon::OnStartUse_Internal() {
    SimpleProjectileWeapon::OnStartUse_Internal();
    for (const Handle<SimpleProjectileWeapon>& weapon : weapons) {
        if (weapon) {
            // The ring's water weapons can read this spell as theirs because `WaterCascadeData`
            // derives from `WaterData`.
            weapon->Init(AttachedDamageable(), SharedSpell());
            weapon->UseCustomTearLevel = true;
            weapon->CustomTearLevel = 0;
            weapon->SetAutoShot(false);
        }
    }
}

void WaterCascadeWeapon::Shot(Vector2 /*direction*/, Handle<Transform> target) {
    const auto count = static_cast<float>(weapons.size());
    for (std::size_t i = 0; i < weapons.size(); ++i) {
        // An empty slot still counts towards the spacing, so it leaves a gap in the ring.
        if (!weapons[i]) {
            continue;
        }
        // With four slots the angles are 0, 90, 180 and 270 degrees.
        const Vector3 forward = AngleAxis(static_cast<float>(i) * 360 / count, Axis::Up) * Axis::Forward;
        weapons[i]->Shot({forward.x, forward.z}, target);
    }
    SetBulletCount(BulletCount() - 1);
}

} // namespace fennick::sandbox
