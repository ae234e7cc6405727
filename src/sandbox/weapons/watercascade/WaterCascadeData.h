#pragma once

#include "sandbox/weapons/water/WaterData.h"

namespace fennick::sandbox {

inline constexpr const char* WaterCascadeNamespace = "Halvorn.Weapons.Water_Cascade";

/// The cascade's spell: a water spell, which its ring of water weapons share.
class WaterCascadeData final : public WaterData {
public:
    static void Describe(TypeBuilder<WaterCascadeData>& type);
};

} // namespace fennick::sandbox
