/*
 * Stops game time by setting the shared time scale to 0, then counts its own updates until it sets
 * the scale to 1.
 */
#include "events/actions/HitPauseAction.h"

#include "engine/core/Time.h"
#include "engine/data/TypeBuilder.h"

namespace fennick::events {

void HitPauseAction::Describe(TypeBuilder<HitPauseAction>& type) {
    type.Base<ActionBase>()
        .Namespace(ActionsNamespace)
        .Field("_framesToPause", &HitPauseAction::_framesToPause)
        .AfterRead([](HitPauseAction& action) { Expect(action._framesToPause >= 0, "a _framesToPause of 0 or more"); });
}

void HitPauseAction::Fire() {
    // Nothing would count the frames off while it is not live.
    if (_framesToPause <= 0 || !IsLive()) {
        return;
    }
    Time::Get().SetScale(0);
    // Firing during a pause starts the count over instead of adding to it.
    _counter = _framesToPause;
}

void HitPauseAction::OnUpdate() {
    if (_counter <= 0) {
        return;
    }
    // A count of 2 drops to 1 at the first update and ends the pause at the second.
    if (--_counter == 0) {
        EndPause();
    }
}

void HitPauseAction::OnDisable() {
    // Without updates the count would never run out, and time would stay stopped.
    if (_counter > 0) {
        _counter = 0;
        EndPause();
    }
}

void HitPauseAction::EndPause() {
    Time::Get().SetScale(1);
}

} // namespace fennick::events
