#include "sandbox/spells/SpellDataBase.h"

#include "engine/data/References.h"
#include "sandbox/weapons/WeaponBase.h"

namespace fennick::sandbox {

void SpellDataBase<>::Describe(TypeBuilder<SpellDataBase>& type) {
    type.Abstract()
        .Field("_craft", &SpellDataBase::_craft)
        .Field("_weaponBaseTemplate", &SpellDataBase::_weaponBaseTemplate);
}

void SimpleSpellData::Describe(TypeBuilder<SimpleSpellData>& type) {
    type.Base<SpellDataBase<StatBase>>();
}

} // namespace fennick::sandbox
