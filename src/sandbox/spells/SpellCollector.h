#pragma once

#include "engine/core/Signal.h"
#include "sandbox/spells/SpellsConfig.h"
#include "sandbox/weapons/WeaponBase.h"

#include <optional>

namespace fennick::sandbox {

/// The player's magic: the elements collected, in order, and the weapon of the spell that the first of them
/// stands for. When that weapon runs dry, the element is used up and the next one's spell takes over. An activated
/// spell may run beside it. Pickups, buttons and scene events call its operations.
class SpellCollector final : public Component {
public:
    static void Describe(TypeBuilder<SpellCollector>& type);

    Signal<> OnWeaponShot;
    /// Shooting on or off.
    Signal<bool> OnShot;
    /// The new main weapon, or nothing.
    Signal<Handle<WeaponBase>> OnWeaponChange;
    Signal<PickupType> OnTakePickup;
    Signal<PickupType> OnRemovePickup;
    /// The new activated weapon, or nothing.
    Signal<Handle<WeaponBase>> OnSetActiveSpell;

    /// Always true: no flow sets an index into the start spells.
    bool IsDefaultSpell() const { return !_inventSpellIndex; }

    const std::vector<PickupType>& Spells() const { return _spells; }
    const Handle<WeaponBase>& SelectedWeaponBase() const { return _selectedWeaponBase; }
    const Handle<WeaponBase>& ActivatedSpell() const { return _activatedSpell; }

    /// Null while no spell is in use.
    const SpellData* UsingSpell() const { return _usingSpell.get(); }
    bool IsUsing() const { return _isUsing; }

    /// Elements held beyond the length of the using spell's recipe; 0 while no spell is in use.
    int LocalTear() const;

    bool IsAutoChangeWeapon() const { return _isAutoChangeWeapon; }

    /// Switching it on while it is on already takes up the first element's spell again.
    void SetAutoChangeWeapon(bool isAutoChangeWeapon);

    void TakePickup(PickupType spell);

    /// A start spell at random. Throws an `InvalidOperationError` when the configuration has none.
    void SetStartSpell();

    /// That element's start spell; throws an `ArgumentError` when it has none.
    void SetStartSpell(PickupType type);
    void SetStartSpell(const SpellData& spell);

    /// A spell given from outside.
    void SelectSpell(const SpellData& spell);

    void StartUse();

    /// Ends the use even when no weapon is held, so that the next one does not start shooting.
    void EndUse();

    void InvokeActivatedSpell();
    void RemoveActivationSpell();
    void RemoveAllSpells();

private:
    void OnCreate() override;

    const SpellsConfig& Config();

    void Select(std::shared_ptr<const SpellData> spell);
    void ReplaceMainWeapon(const std::shared_ptr<const SpellData>& spell);
    void ActivateSpell(const std::shared_ptr<const SpellData>& spell);
    WeaponBase& CreateWeapon(const std::shared_ptr<const SpellData>& spell);
    void ApplySynergy(WeaponBase& weapon, PickupType type);
    void DropSpell(bool isSilent);

    void OnMainBulletCountChange(int count);
    void OnActivatedBulletCountChange(int count);

    std::optional<int> _inventSpellIndex;
    std::vector<PickupType> _spells;
    Handle<Transform> _weaponParent;
    Handle<Damageable> damageable;
    bool _isUsing = false;
    bool _isExternalSpell = false;
    std::shared_ptr<const SpellData> _usingSpell;
    Handle<WeaponBase> _selectedWeaponBase;
    Asset<WeaponBase> _selectedWeaponTemplate;
    Handle<WeaponBase> _activatedSpell;
    Asset<SpellsConfig> _config;
    bool _isAutoChangeWeapon = true;
};

} // namespace fennick::sandbox
