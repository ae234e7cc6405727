#pragma once

#include "engine/canvas/Sprite.h"
#include "sandbox/spells/SpellDataBase.h"

#include <memory>

namespace fennick::sandbox {

/// One spell of `SpellsConfig`: its element, its data record and how its weapon's ammunition behaves. Holders share
/// a copy of it with the weapon they make, since the weapon and its projectiles may outlive the holder's choice.
class SpellData {
public:
    static void Describe(TypeBuilder<SpellData>& type);

    /// A copy of its own, down to the data record.
    std::shared_ptr<const SpellData> Share() const;

    const std::string& Name() const { return name; }
    const Asset<Sprite>& Icon() const { return _icon; }
    PickupType MainType() const { return _mainType; }

    /// Null when data gave none.
    const SpellDataBase<>* Data() const { return _spellData.get(); }

    /// The weapon's ammunition never decreases.
    bool IsInfinityAmmo() const { return _isInfinityAmmo; }

    /// Runs beside the main weapon instead of replacing it.
    bool IsActivateSpell() const { return _isActivateSpell; }

private:
    std::string name;
    Asset<Sprite> _icon;
    PickupType _mainType = PickupType::Water;
    std::unique_ptr<SpellDataBase<>> _spellData;
    bool _isInfinityAmmo = false;
    bool _isActivateSpell = false;
};

} // namespace fennick::sandbox
