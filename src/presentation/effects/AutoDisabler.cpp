/*
 * Shows the object at a point and starts a routine that switches it off, keeping the routine's
 * handle so that a later `Show` or `Hide` can stop it.
 */
#include "presentation/effects/AutoDisabler.h"

#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace fennick::presentation {

void AutoDisabler::Describe(TypeBuilder<AutoDisabler>& type) {
    type.Namespace("Corvane.Dremmel.Runtime")
        .Field("disableTime", &AutoDisabler::disableTime)
        .Operation("Show", &AutoDisabler::Show)
        .Operation("Hide", &AutoDisabler::Hide);
}

void AutoDisabler::Show(const Vector3& pos) {
    GetTransform().SetPosition(pos);
    Owner().SetActive(true);
    // Stopping the old routine restarts the wait: with a `disableTime` of 1, a second `Show` after
    // 0.6 seconds hides at 1.6, not at 1.
    _hiding.Stop();
    _hiding = StartRoutine(HideLater());
}

void AutoDisabler::Hide() {
    _hiding.Stop();
    Owner().SetActive(false);
}

Routine AutoDisabler::HideLater() {
    co_await Seconds(disableTime);
    Owner().SetActive(false);
}

} // namespace fennick::presentation
