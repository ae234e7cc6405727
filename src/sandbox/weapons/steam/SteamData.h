#pragma once

#include "sandbox/weapons/water/WaterData.h"

namespace fennick::sandbox {

inline constexpr const char* SteamNamespace = "Halvorn.Weapons.Steam";

/// The water stats and how long a cloud takes to cover its distance.
class SteamStat final : public WaterStat {
public:
    static void Describe(TypeBuilder<SteamStat>& type);

    /// Seconds.
    float Lifetime() const { return static_cast<float>(_lifetimeInMilisecond) / 1000; }

private:
    int _lifetimeInMilisecond = 0;
};

/// The steam cloud's spell.
class SteamData final : public SpellDataBase<SteamStat> {
public:
    static void Describe(TypeBuilder<SteamData>& type);

    /// Seconds from a cloud's first touch to its end.
    float DisposeTime() const { return _disposeTime; }

private:
    float _disposeTime = 0;
};

} // namespace fennick::sandbox
