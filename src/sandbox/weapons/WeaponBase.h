#pragma once

#include "engine/core/Errors.h"
#include "engine/core/Signal.h"
#include "sandbox/damage/Damageable.h"
#include "sandbox/spells/SpellData.h"

namespace fennick::sandbox {

/// A spell's weapon, made from a template and held by its owner: the player's spell holder or a ranged enemy. The
/// owner calls, in order, `Init`, `OnStartUse`, `StartShot` and `EndShot` (any number of times) and `OnEndUse`,
/// then destroys it.
class WeaponBase : public Component {
public:
    static void Describe(TypeBuilder<WeaponBase>& type);

    /// With the new count, while `BulletCount` still gives the old one.
    Signal<int> OnBulletCountChange;
    Signal<> OnShot;

    /// A level override that an owner may set. Nothing reads it.
    bool UseCustomTearLevel = false;
    int CustomTearLevel = 0;

    int BulletCount() const { return _bulletCount; }

    /// Each change after the first set-up plays "Shot". A spell of infinite ammunition keeps its count, and tells
    /// no one.
    void SetBulletCount(int value);

    /// The owner; empty before `Init`.
    const Handle<Damageable>& AttachedDamageable() const { return _onwerDamage; }

    /// Throws an `InvalidOperationError` before `Init`.
    const SpellData& AttachedSpell() const;
    const std::shared_ptr<const SpellData>& SharedSpell() const { return _attachedSpell; }

    bool IsShot() const { return _isShot; }

    /// From `OnStartUse` on.
    bool IsInUse() const { return _isInitBulletCount; }

    /// The owner's side.
    Damageable::Team CurrentTeam() const { return _onwerDamage->CurrentTeam(); }

    /// The stats in use.
    virtual const StatBase& BaseStats() const = 0;

    /// The ammunition at the start of use.
    virtual int SetStartBulletCount() const = 0;

    /// The weapon shares the spell with whoever else holds it.
    void Init(Handle<Damageable> ownedDamageable, std::shared_ptr<const SpellData> attahcedSpell);
    void Init(Handle<Damageable> ownedDamageable, const SpellData& attahcedSpell) {
        Init(ownedDamageable, attahcedSpell.Share());
    }

    /// Sets the starting ammunition.
    void OnStartUse();
    void StartShot();
    void EndShot();

    /// Before the owner destroys it.
    virtual void OnEndUse() {}

    /// The owner collected an element while this weapon is active.
    virtual void AddSynergySpell(PickupType /*type*/) {}

protected:
    virtual void OnStartUse_Internal() {}
    virtual void OnStartShot() = 0;
    virtual void OnEndShot() = 0;

    void InvokeShotEvent() { OnShot.Invoke(); }

    /// The spell's data record as the kind that this weapon needs. Any other kind throws an `InvalidOperationError`
    /// that names the spell, for the pairing is a fault of the spell's asset.
    template <class Data>
    const Data& SpellDataAs() const {
        const auto* data = dynamic_cast<const Data*>(AttachedSpell().Data());
        if (!data) {
            ThrowWrongData(TypeOf<Data>());
        }
        return *data;
    }

private:
    [[noreturn]] void ThrowWrongData(const TypeInfo& wanted) const;

    int _bulletCount = 0;
    Handle<Damageable> _onwerDamage;
    std::shared_ptr<const SpellData> _attachedSpell;
    bool _isInitBulletCount = false;
    bool _isShot = false;
};

} // namespace fennick::sandbox
