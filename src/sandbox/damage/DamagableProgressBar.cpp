/*
 * Follows a damageable's hit points while enabled and passes them to the progress bar found at
 * creation.
 */
#include "sandbox/damage/DamagableProgressBar.h"

#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace fennick::sandbox {

void DamagableProgressBar::Describe(TypeBuilder<DamagableProgressBar>& type) {
    type.Field("_damagable", &DamagableProgressBar::_damagable);
}

void DamagableProgressBar::OnCreate() {
    _progressbar = Owner().Find<ui::Progressbar>();
}

void DamagableProgressBar::OnEnable() {
    if (_damagable) {
        _damagable->OnHPChange.Add({this, &DamagableProgressBar::UpdateBar});
    }
}

void DamagableProgressBar::OnDisable() {
    if (_damagable) {
        _damagable->OnHPChange.Remove({this, &DamagableProgressBar::UpdateBar});
    }
}

// Fills the bar for the first time: `ResetHP` sets the starting points without raising
// `OnHPChange`, so no signal would do it.
void DamagableProgressBar::OnFirstFrame() {
    if (_damagable) {
        UpdateBar(_damagable->HP());
    }
}

void DamagableProgressBar::UpdateBar(int hp) {
    if (!_progressbar) {
        return;
    }
    // The maximum is read again on each update, so a changed one shows here. `OnHPChange` comes
    // after the points are stored, so `HP()` already equals `hp`.
    _progressbar->SetupProgressbar(static_cast<float>(_damagable->MAXHp()), static_cast<float>(_damagable->HP()));
    _progressbar->UpdateProgressbar(static_cast<float>(hp));
}

} // namespace fennick::sandbox
