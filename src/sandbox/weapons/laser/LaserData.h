#pragma once

#include "sandbox/spells/SpellDataBase.h"

namespace fennick::sandbox {

inline constexpr const char* LaserNamespace = "Halvorn.Weapons.Laser";

/// The laser's spell: the common stats.
class LaserData final : public SpellDataBase<StatBase> {
public:
    static void Describe(TypeBuilder<LaserData>& type);
};

} // namespace fennick::sandbox
