#pragma once

#include "sandbox/spells/SpellDataBase.h"

namespace fennick::sandbox {

inline constexpr const char* MeteorNamespace = "Halvorn.Weapons.Meteor";

/// The meteor's figures at one level of the spell.
class MeteorStats final : public StatBase {
public:
    static void Describe(TypeBuilder<MeteorStats>& type);

    /// The radius of the blast.
    float Aoe() const { return _aoe; }

    /// The launch's elevation, in degrees.
    float Angle() const { return _angle; }

    /// The height at which the meteor comes down.
    float DestroyYPos() const { return _destoyYPos; }

private:
    float _aoe = 0;
    float _angle = 0;
    float _destoyYPos = 0;
};

/// The meteor's spell.
class MeteorData final : public SpellDataBase<MeteorStats> {
public:
    static void Describe(TypeBuilder<MeteorData>& type);
};

} // namespace fennick::sandbox
