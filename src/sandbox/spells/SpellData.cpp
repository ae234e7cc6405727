/*
 * Binds a spell's fields to their data names and makes copies that holders can share.
 */
#include "sandbox/spells/SpellData.h"

#include "engine/data/References.h"

namespace fennick::sandbox {

void SpellData::Describe(TypeBuilder<SpellData>& type) {
    type.Field("name", &SpellData::name)
        .Field("_icon", &SpellData::_icon)
        .Field("_mainType", &SpellData::_mainType)
        .Field("_spellData", &SpellData::_spellData)
        .Field("_isInfinityAmmo", &SpellData::_isInfinityAmmo)
        .Field("_isActivateSpell", &SpellData::_isActivateSpell);
}

std::shared_ptr<const SpellData> SpellData::Share() const {
    auto copy = std::make_shared<SpellData>();
    // The record is held by a unique_ptr, so the class can't be copied by plain assignment.
    CopyValue(*copy, *this, {});
    return copy;
}

} // namespace fennick::sandbox
