#pragma once

#include "engine/data/DataAsset.h"
#include "sandbox/spells/SpellCraft.h"
#include "sandbox/weapons/StatBase.h"

namespace fennick::sandbox {

class WeaponBase;

template <class T = void>
class SpellDataBase;

/// What a spell is made of and the weapon that casts it. Each spell kind derives its own record, generic over its
/// stats; data picks the kind by "type".
template <>
class SpellDataBase<> {
public:
    static void Describe(TypeBuilder<SpellDataBase>& type);

    virtual ~SpellDataBase() = default;

    /// The recipe.
    const std::vector<SpellCraft>& Craft() const { return _craft; }
    const Asset<WeaponBase>& WeaponBaseTemplate() const { return _weaponBaseTemplate; }

    /// The stats, whatever their kind.
    virtual const StatBase& BaseStats() const = 0;

private:
    std::vector<SpellCraft> _craft;
    Asset<WeaponBase> _weaponBaseTemplate;
};

/// The stats of one spell level.
template <class T>
class SpellDataBase : public SpellDataBase<> {
public:
    static void Describe(TypeBuilder<SpellDataBase>& type) {
        type.template Base<SpellDataBase<>>().Abstract().Field("_stats", &SpellDataBase::_stats);
    }

    const T& Stats() const { return _stats; }
    const StatBase& BaseStats() const override { return _stats; }

private:
    T _stats;
};

/// The registered full name of the record's kind, or "no" for none: for errors about a spell of the wrong kind.
std::string DataKindName(const SpellDataBase<>* data);

/// A spell that needs no more than the common stats.
class SimpleSpellData final : public SpellDataBase<StatBase> {
public:
    static void Describe(TypeBuilder<SimpleSpellData>& type);
};

} // namespace fennick::sandbox
