/*
 * Holds a weapon's spell, ammunition and shooting switch, and leaves the firing itself to derived
 * classes. Init has to come before OnStartUse wherever the starting count is read from the spell.
 * OnStartUse fills the ammunition and then hands over to OnStartUse_Internal, while StartShot and
 * EndShot flip the switch.
 */
#include "sandbox/weapons/WeaponBase.h"

#include "presentation/sound/SoundPlayer.h"

namespace fennick::sandbox {

void WeaponBase::Describe(TypeBuilder<WeaponBase>& type) {
    type.Abstract()
        .Field("_bulletCount", &WeaponBase::_bulletCount)
        .Field("UseCustomTearLevel", &WeaponBase::UseCustomTearLevel)
        .Field("CustomTearLevel", &WeaponBase::CustomTearLevel)
        .Field("_onwerDamage", &WeaponBase::_onwerDamage)
        .Operation("StartShot", &WeaponBase::StartShot)
        .Operation("EndShot", &WeaponBase::EndShot);
}

void WeaponBase::SetBulletCount(int value) {
    // Plays on each call after the first fill, even when endless ammunition leaves the count alone
    // below.
    if (_isInitBulletCount) {
        presentation::SoundPlayer::PlaySoundFx("Shot");
    }
    if (_attachedSpell && _attachedSpell->IsInfinityAmmo()) {
        return;
    }
    // Listeners run before the store, so they must take the new count from the argument;
    // _bulletCount still holds the old one.
    OnBulletCountChange.Invoke(value);
    _bulletCount = value;
}

const SpellData& WeaponBase::AttachedSpell() const {
    if (!_attachedSpell) {
        throw InvalidOperationError(Label() + " has no spell: Init it first");
    }
    return *_attachedSpell;
}

void WeaponBase::Init(Handle<Damageable> ownedDamageable, std::shared_ptr<const SpellData> attahcedSpell) {
    _onwerDamage = ownedDamageable;
    _attachedSpell = std::move(attahcedSpell);
}

void WeaponBase::OnStartUse() {
    SetBulletCount(SetStartBulletCount());
    // Set after the first fill to keep that one silent.
    _isInitBulletCount = true;
    OnStartUse_Internal();
}

void WeaponBase::StartShot() {
    // Repeated calls don't run the hook again.
    if (!_isShot) {
        _isShot = true;
        OnStartShot();
    }
}

void WeaponBase::EndShot() {
    if (_isShot) {
        _isShot = false;
        OnEndShot();
    }
}

void WeaponBase::ThrowWrongData(const TypeInfo& wanted) const {
    // Without a spell, AttachedSpell throws its own error first.
    throw InvalidOperationError(fmt::format("The spell \"{}\" holds {} data, but {} needs {}", AttachedSpell().Name(),
                                            DataKindName(AttachedSpell().Data()), Type().FullName(),
                                            wanted.FullName()));
}

} // namespace fennick::sandbox
