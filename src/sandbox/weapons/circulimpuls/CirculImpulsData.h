#pragma once

#include "engine/math/Curve.h"
#include "sandbox/spells/SpellDataBase.h"

namespace fennick::sandbox {

inline constexpr const char* CirculImpulsNamespace = "Halvorn.Weapons.CirculImpuls";

/// The pulse's spell: the common stats and how the pulse's size runs over its life.
class CirculImpulsData final : public SpellDataBase<StatBase> {
public:
    static void Describe(TypeBuilder<CirculImpulsData>& type);

    /// A factor of the pulse's scale, over the share of its flight that it has covered.
    const Curve& SizeMultiplyOverLifetime() const { return _sizeMultiplyOverLifetime; }

private:
    Curve _sizeMultiplyOverLifetime;
};

} // namespace fennick::sandbox
