#pragma once

#include "sandbox/spells/SpellDataBase.h"

namespace fennick::sandbox {

inline constexpr const char* LightingAirStrikeNamespace = "Halvorn.Weapons.LightingAirStrike";

/// The air strike's spell: how many strikes one use makes and how long each lasts.
class LightingAirStrikeData final : public SpellDataBase<StatBase> {
public:
    static void Describe(TypeBuilder<LightingAirStrikeData>& type);

    int ShotsCount() const { return _shotsCount; }

    /// Seconds.
    float ShotLifetime() const { return static_cast<float>(_shotLifetimeInMiliseconds) / 1000; }

private:
    int _shotLifetimeInMiliseconds = 0;
    int _shotsCount = 0;
};

} // namespace fennick::sandbox
