/*
 * Mirrors a `Health` on the progress bar of the same object. Enabling subscribes `Show` to the
 * health's signal and disabling takes it off again, so the bar follows changes only in between.
 */
#include "game/damage/HealthProgressBar.h"

#include "engine/data/References.h"
#include "engine/scene/SceneObject.h"

namespace fennick::game {

void HealthProgressBar::Describe(TypeBuilder<HealthProgressBar>& type) {
    type.Field("_health", &HealthProgressBar::_health);
}

void HealthProgressBar::OnCreate() {
    _progressbar = Owner().Find<ui::Progressbar>();
}

void HealthProgressBar::OnEnable() {
    if (_health) {
        _health->HPChanged.Add({this, &HealthProgressBar::Show});
        // Noted only after subscribing, so that `OnDisable` removes nothing that was never added.
        _isListening = true;
    }
}

void HealthProgressBar::OnDisable() {
    // The health may have been destroyed while the bar was listening, so its handle is tested
    // again.
    if (_isListening && _health) {
        _health->HPChanged.Remove({this, &HealthProgressBar::Show});
    }
    _isListening = false;
}

void HealthProgressBar::Show() {
    if (!_health || !_progressbar) {
        return;
    }
    // The maximum is passed each time, since it can change without a signal of its own.
    _progressbar->SetupProgressbar(static_cast<float>(_health->GetMaxValue()),
                                   static_cast<float>(_health->GetCurrentValue()));
    _progressbar->UpdateProgressbar(static_cast<float>(_health->GetCurrentValue()));
}

} // namespace fennick::game
