#pragma once

#include "sandbox/spells/SpellDataBase.h"

namespace fennick::sandbox {

inline constexpr const char* LightingNamespace = "Halvorn.Weapons.Lighting";

/// The bolt's figures at one level of the spell.
class LightingStat final : public StatBase {
public:
    static void Describe(TypeBuilder<LightingStat>& type);

    /// How many times a bolt turns to a further target.
    int RicochetCount() const { return _ricochetCount; }

private:
    int _ricochetCount = 0;
};

/// The bolt's spell.
class LightingData final : public SpellDataBase<LightingStat> {
public:
    static void Describe(TypeBuilder<LightingData>& type);

    /// How far the next target of a ricochet may be.
    float MAXDistanceToRicochet() const { return _maxDistanceToRicochet; }

private:
    float _maxDistanceToRicochet = 0;
};

} // namespace fennick::sandbox
