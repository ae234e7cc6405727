/*
 * Reads the two spell lists, checks their recipes once they are read, and looks start spells up by
 * element. The lookup that throws is built on the one that returns null, so both pick the same
 * spell.
 */
#include "sandbox/spells/SpellsConfig.h"

#include "engine/core/Errors.h"

namespace fennick::sandbox {
namespace {

/// Every recipe must come down to elements: a fault here would otherwise surface only when a spell is crafted.
void CheckRecipes(const SpellsConfig& config) {
    for (const auto* spells : {&config.StartSpells(), &config.Spells()}) {
        for (const SpellData& spell : *spells) {
            if (const SpellDataBase<>* data = spell.Data()) {
                for (const SpellCraft& craft : data->Craft()) {
                    try {
                        // The result is dropped, since only the exception matters here. The
                        // configuration being read is passed in, so its spell indices are checked
                        // against its own list.
                        craft.GetBasicElements(config);
                    } catch (const InvalidOperationError& error) {
                        Expect(false, fmt::format("recipes that come down to elements: {}", error.what()));
                    }
                }
            }
        }
    }
}

} // namespace

void SpellsConfig::Describe(TypeBuilder<SpellsConfig>& type) {
    type.Field("_startSpells", &SpellsConfig::_startSpells)
        .Field("_spells", &SpellsConfig::_spells)
        .AfterRead(&CheckRecipes);
}

const SpellData& SpellsConfig::GetStartSpell(PickupType mainType) const {
    if (const SpellData* spell = FindStartSpell(mainType)) {
        return *spell;
    }
    throw ArgumentError(fmt::format("базовый спелл для пикапа {}", EnumName(mainType)));
}

const SpellData* SpellsConfig::FindStartSpell(PickupType mainType) const {
    // With two start spells of the same element, the earlier one in the list wins.
    const auto found = std::ranges::find(_startSpells, mainType, &SpellData::MainType);
    return found != _startSpells.end() ? &*found : nullptr;
}

} // namespace fennick::sandbox
