#pragma once

#include "persistence/config/ObjectConfig.h"
#include "sandbox/spells/SpellData.h"

namespace fennick::sandbox {

/// Every spell, and the base spell of each element.
class SpellsConfig final : public persistence::ObjectConfig<SpellsConfig> {
public:
    static void Describe(TypeBuilder<SpellsConfig>& type);

    /// The base spell of each element.
    const std::vector<SpellData>& StartSpells() const { return _startSpells; }

    /// All spells, which `CraftViaSpell` indexes.
    const std::vector<SpellData>& Spells() const { return _spells; }

    /// The first start spell of that element. Throws an `ArgumentError` when there is none.
    const SpellData& GetStartSpell(PickupType mainType) const;

    /// The same, or null.
    const SpellData* FindStartSpell(PickupType mainType) const;

private:
    std::vector<SpellData> _startSpells;
    std::vector<SpellData> _spells;
};

} // namespace fennick::sandbox
