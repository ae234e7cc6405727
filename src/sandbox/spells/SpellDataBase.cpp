/*
 * Registers the spell records with the data system and names a record's kind for error messages.
 */
#include "sandbox/spells/SpellDataBase.h"

#include "engine/data/References.h"
#include "engine/data/TypeRegistry.h"
#include "sandbox/weapons/WeaponBase.h"

namespace fennick::sandbox {

void SpellDataBase<>::Describe(TypeBuilder<SpellDataBase>& type) {
    type.Abstract()
        .Field("_craft", &SpellDataBase::_craft)
        .Field("_weaponBaseTemplate", &SpellDataBase::_weaponBaseTemplate);
}

std::string DataKindName(const SpellDataBase<>* data) {
    if (!data) {
        return "no";
    }
    // Dereferencing inside typeid gives the derived kind, not the base; a kind the registry can't
    // find falls back to its short type name.
    const TypeInfo* kind = TypeRegistry::Get().Find(typeid(*data));
    return kind ? kind->FullName() : ShortName(typeid(*data));
}

void SimpleSpellData::Describe(TypeBuilder<SimpleSpellData>& type) {
    type.Base<SpellDataBase<StatBase>>();
}

} // namespace fennick::sandbox
