/*
 * Turns a queue of picked-up elements into a weapon in hand. `_spells` is the queue, and `Select`
 * creates either the main weapon or an activated one that can exist beside it. Each weapon reports
 * its bullet count back: at zero the main weapon is dropped together with the front element, and
 * the next element may take over, while an activated weapon is simply removed. Events such as
 * `OnWeaponChange` and `OnSetActiveSpell` keep listeners in step.
 */
#include "sandbox/spells/SpellCollector.h"

#include "engine/scene/Template.h"
#include "foundation/collections/EnumerableExtensions.h"

namespace fennick::sandbox {

void SpellCollector::Describe(TypeBuilder<SpellCollector>& type) {
    type.Field("_inventSpellIndex", &SpellCollector::_inventSpellIndex)
        .Field("_spells", &SpellCollector::_spells)
        .Field("_weaponParent", &SpellCollector::_weaponParent)
        .Field("damageable", &SpellCollector::damageable)
        .Field("_isUsing", &SpellCollector::_isUsing)
        .Field("_isExternalSpell", &SpellCollector::_isExternalSpell)
        .Field("_config", &SpellCollector::_config)
        .Field("_isAutoChangeWeapon", &SpellCollector::_isAutoChangeWeapon)
        .Operation<PickupType>("TakePickup", [](SpellCollector& self, PickupType type) { self.TakePickup(type); })
        .Operation("SetStartSpell", [](SpellCollector& self) { self.SetStartSpell(); })
        .Operation<PickupType>("SetStartSpell", [](SpellCollector& self, PickupType type) { self.SetStartSpell(type); })
        .Operation<SpellData>("SelectSpell",
                              [](SpellCollector& self, const SpellData& spell) { self.SelectSpell(spell); })
        .Operation("StartUse", &SpellCollector::StartUse)
        .Operation("EndUse", &SpellCollector::EndUse)
        .Operation("InvokeActivatedSpell", &SpellCollector::InvokeActivatedSpell)
        .Operation("RemoveActivationSpell", &SpellCollector::RemoveActivationSpell)
        .Operation("RemoveAllSpells", &SpellCollector::RemoveAllSpells)
        .Operation<bool>("IsAutoChangeWeapon", [](SpellCollector& self, bool isOn) { self.SetAutoChangeWeapon(isOn); });
}

void SpellCollector::OnCreate() {
    Config();
}

const SpellsConfig& SpellCollector::Config() {
    // A config set through the field wins; the shared instance is fetched only while there is
    // none.
    if (!_config) {
        _config = SpellsConfig::Instance();
    }
    return *_config;
}

// Counts the elements held beyond those the current spell is crafted from: with 3 in `_spells` and
// a `Craft()` of 1, the result is 2. Both sizes become `int` before the subtraction, as unsigned
// values would wrap around where the recipe is the longer one.
int SpellCollector::LocalTear() const {
    const SpellDataBase<>* data = _usingSpell ? _usingSpell->Data() : nullptr;
    return data ? static_cast<int>(_spells.size()) - static_cast<int>(data->Craft().size()) : 0;
}

void SpellCollector::SetAutoChangeWeapon(bool isAutoChangeWeapon) {
    // Only a repeated switching on takes the spell up again; switching on from off merely stores it.
    if (isAutoChangeWeapon && _isAutoChangeWeapon && !_spells.empty()) {
        SetStartSpell(_spells.front());
    }
    _isAutoChangeWeapon = isAutoChangeWeapon;
}

void SpellCollector::TakePickup(PickupType spell) {
    _spells.push_back(spell);
    OnTakePickup.Invoke(spell);
    if (!_isAutoChangeWeapon) {
        return;
    }
    // The front element picks the spell, not the one just taken: with Water held, taking Fire
    // selects Water's start spell afresh and then offers Fire as its synergy.
    if (const SpellData* start = Config().FindStartSpell(_spells.front())) {
        _usingSpell = start->Share();
        if (_selectedWeaponBase) {
            Select(_usingSpell);
            // Tested again because `Select` has raised events in the meantime, and a listener
            // could have had the weapon dropped.
            if (_selectedWeaponBase) {
                ApplySynergy(*_selectedWeaponBase, spell);
            }
        }
    }
    // Without a main weapon, the element just taken decides the start spell.
    if (!_selectedWeaponBase) {
        SetStartSpell(spell);
    }
}

void SpellCollector::SetStartSpell() {
    const std::vector<SpellData>& starts = Config().StartSpells();
    if (starts.empty()) {
        throw InvalidOperationError("SpellsConfig has no StartSpells to choose from");
    }
    std::vector<const SpellData*> choices;
    choices.reserve(starts.size());
    for (const SpellData& spell : starts) {
        // Pointers to the config's own entries, so that the random choice copies no `SpellData`.
        choices.push_back(&spell);
    }
    SetStartSpell(*foundation::RandomElement(choices));
}

void SpellCollector::SetStartSpell(PickupType type) {
    SetStartSpell(Config().GetStartSpell(type));
}

void SpellCollector::SetStartSpell(const SpellData& spell) {
    _usingSpell = spell.Share();
    _inventSpellIndex.reset();
    Select(_usingSpell);
}

void SpellCollector::SelectSpell(const SpellData& spell) {
    // Makes the next `DropSpell` announce the loss of the weapon even when it is a silent one.
    _isExternalSpell = true;
    Select(spell.Share());
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, as callers pass the `_usingSpell` that it replaces
void SpellCollector::Select(std::shared_ptr<const SpellData> spell) {
    const SpellDataBase<>* data = spell->Data();
    // Checked before either branch, so that a spell without a template throws while the weapons in
    // hand are still untouched.
    if (!data || !data->WeaponBaseTemplate()) {
        throw InvalidOperationError(fmt::format("The spell \"{}\" names no weapon template", spell->Name()));
    }
    if (spell->IsActivateSpell()) {
        ActivateSpell(spell);
    } else {
        ReplaceMainWeapon(spell);
    }
}

void SpellCollector::ActivateSpell(const std::shared_ptr<const SpellData>& spell) {
    if (_selectedWeaponBase) {
        // The main weapon goes back to its element's start spell, as a main weapon even if that spell is itself
        // an activated one: selecting it as such would come back here for ever.
        const SpellData& start = Config().GetStartSpell(_selectedWeaponBase->AttachedSpell().MainType());
        ReplaceMainWeapon(start.Share());
    }
    // There is one activated weapon at a time, so an earlier one ends its use and goes before the
    // next is created.
    if (_activatedSpell) {
        _activatedSpell->OnEndUse();
        Destroy(_activatedSpell->Owner());
        _activatedSpell = {};
    }
    WeaponBase& weapon = CreateWeapon(spell);
    _activatedSpell = weapon;
    weapon.OnStartUse();
    // Subscribed after `Init` and `OnStartUse`, so a count raised during those does not reach the
    // handler, where a zero would remove the weapon halfway through its setup.
    weapon.OnBulletCountChange.Add({this, &SpellCollector::OnActivatedBulletCountChange});
    OnSetActiveSpell.Invoke(weapon);
}

// The old weapon goes out, the new one comes in, and listeners are told last, so that during
// `OnWeaponChange` the collector already holds the new weapon.
void SpellCollector::ReplaceMainWeapon(const std::shared_ptr<const SpellData>& spell) {
    if (_selectedWeaponBase) {
        _selectedWeaponBase->OnEndUse();
        // Unsubscribed before the object is destroyed, so that a late count from the old weapon
        // cannot make `OnMainBulletCountChange` drop its successor.
        _selectedWeaponBase->OnBulletCountChange.Remove({this, &SpellCollector::OnMainBulletCountChange});
        Destroy(_selectedWeaponBase->Owner());
    }
    _selectedWeaponTemplate = spell->Data()->WeaponBaseTemplate();
    WeaponBase& weapon = CreateWeapon(spell);
    _selectedWeaponBase = weapon;
    weapon.OnStartUse();
    weapon.OnBulletCountChange.Add({this, &SpellCollector::OnMainBulletCountChange});
    if (_isUsing) {
        // The use is already on, so `StartUse` would pass this weapon by.
        weapon.StartShot();
    }
    OnWeaponChange.Invoke(weapon);
}

WeaponBase& SpellCollector::CreateWeapon(const std::shared_ptr<const SpellData>& spell) {
    SceneObject& parent = _weaponParent ? _weaponParent->Owner() : Owner();
    WeaponBase& weapon = Instantiate(*spell->Data()->WeaponBaseTemplate(), {.parent = parent});
    weapon.Init(damageable, spell);
    return weapon;
}

void SpellCollector::ApplySynergy(WeaponBase& weapon, PickupType type) {
    const SpellDataBase<>* data = weapon.AttachedSpell().Data();
    // An element counts as synergy only when more are held than the weapon's recipe takes. With a
    // `Craft()` of 1, the first element is the weapon itself (1 < 1 fails) and the second is added
    // to it (1 < 2).
    if (data && data->Craft().size() < _spells.size()) {
        weapon.AddSynergySpell(type);
    }
}

void SpellCollector::OnMainBulletCountChange(int count) {
    if (count >= 1) {
        OnWeaponShot.Invoke();
        return;
    }
    // With two or more elements the drop is silent, as one remains that can take over; with one or
    // none, listeners are told that the weapon is gone.
    DropSpell(_spells.size() > 1);
    OnWeaponShot.Invoke();
    // `DropSpell` has already removed the spent element, so `front()` is now the next one: from
    // Water and Fire, the collector goes on with Fire.
    if (!_spells.empty() && _isAutoChangeWeapon) {
        SetStartSpell(_spells.front());
    }
}

void SpellCollector::OnActivatedBulletCountChange(int count) {
    if (count > 0) {
        return;
    }
    RemoveActivationSpell();
}

// Destroys the main weapon and uses up the front element with it; without a main weapon, the
// elements stay as they are. `isSilent` holds back `OnShot(false)` and the empty `OnWeaponChange`,
// though the latter still goes out for an external spell.
void SpellCollector::DropSpell(bool isSilent) {
    if (!_selectedWeaponBase) {
        return;
    }
    _selectedWeaponBase->OnBulletCountChange.Remove({this, &SpellCollector::OnMainBulletCountChange});
    Destroy(_selectedWeaponBase->Owner());
    // `_isUsing` itself stays on, which is how `ReplaceMainWeapon` knows to let the next weapon
    // shoot at once.
    if (_isUsing && !isSilent) {
        OnShot.Invoke(false);
    }
    _usingSpell.reset();
    _selectedWeaponBase = {};
    _selectedWeaponTemplate = {};
    _inventSpellIndex.reset();
    if (!_spells.empty()) {
        // Copied out, since after the erase a reference to the front would no longer mean the
        // removed element.
        const PickupType first = _spells.front();
        _spells.erase(_spells.begin());
        OnRemovePickup.Invoke(first);
    }
    if (!isSilent || _isExternalSpell) {
        OnWeaponChange.Invoke({});
    }
    _isExternalSpell = false;
}

void SpellCollector::StartUse() {
    // Without a main weapon the use does not begin and the flag stays off, so a weapon that
    // arrives later waits for another call.
    if (_selectedWeaponBase && !_isUsing) {
        _selectedWeaponBase->StartShot();
        OnShot.Invoke(true);
        _isUsing = true;
    }
}

void SpellCollector::EndUse() {
    if (!_isUsing) {
        return;
    }
    // The weapon may have been dropped during the use. The flag must be cleared all the same, or
    // the next `StartUse` would be ignored.
    if (_selectedWeaponBase) {
        _selectedWeaponBase->EndShot();
    }
    OnShot.Invoke(false);
    _isUsing = false;
}

void SpellCollector::InvokeActivatedSpell() {
    if (_activatedSpell) {
        _activatedSpell->StartShot();
    }
}

void SpellCollector::RemoveActivationSpell() {
    if (!_activatedSpell) {
        return;
    }
    // Forgotten at once, and told, so that nothing fires or shows the weapon in the rest of this frame.
    Destroy(_activatedSpell->Owner());
    _activatedSpell = {};
    OnSetActiveSpell.Invoke({});
}

void SpellCollector::RemoveAllSpells() {
    // Goes over a copy, as a listener that changes `_spells` would invalidate the iterators of a
    // loop over the vector itself.
    for (const PickupType spell : std::vector(_spells)) {
        OnRemovePickup.Invoke(spell);
    }
    // Cleared before the drop, so that `DropSpell` finds no front element to remove and report a
    // second time.
    _spells.clear();
    DropSpell(false);
}

} // namespace fennick::sandbox
