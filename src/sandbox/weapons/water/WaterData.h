#pragma once

#include "sandbox/spells/SpellDataBase.h"

namespace fennick::sandbox {

inline constexpr const char* WaterNamespace = "Halvorn.Weapons.Water";

/// The common stats and the shove that a water hit gives.
class WaterStat : public StatBase {
public:
    static void Describe(TypeBuilder<WaterStat>& type);

    /// The power of the push away from the projectile, on top of the hit's own.
    float PunchForce() const { return _punchForce; }

private:
    float _punchForce = 0;
};

/// The water jet's spell.
class WaterData : public SpellDataBase<WaterStat> {
public:
    static void Describe(TypeBuilder<WaterData>& type);
};

} // namespace fennick::sandbox
