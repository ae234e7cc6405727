/*
 * Passes settings on to the `TweenRun` behind the handle. Each call returns a `Tween` for the same
 * run, which is what makes chaining work, and changes nothing once that run is gone.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenRun.h"

#include <algorithm>

namespace fennick::inline engine {

Tween::Tween(TweenRun& run) : _run(run) {}

template <class Value>
Tween Tween::With(Value TweenRun::* setting, Value value) const {
    if (TweenRun* run = _run.Get()) {
        run->*setting = std::move(value);
    }
    return *this;
}

Tween Tween::WithEase(Ease ease) const {
    return With(&TweenRun::ease, ease);
}

Tween Tween::WithUpdate(TweenUpdate update) const {
    return With(&TweenRun::update, update);
}

Tween Tween::WithUnscaledTime(bool isUnscaled) const {
    return With(&TweenRun::usesUnscaledTime, isUnscaled);
}

Tween Tween::WithLoops(int laps, TweenLoop loop) const {
    // Any negative count becomes `Endless` and 0 becomes 1, so -5 runs forever and 0 runs once.
    return With(&TweenRun::laps, laps < 0 ? Endless : std::max(laps, 1)).With(&TweenRun::loop, loop);
}

Tween Tween::Then(Callback completed) const {
    return With(&TweenRun::completed, std::move(completed));
}

bool Tween::IsRunning() const {
    // A run that is over still exists until `Tweens` next clears its list, so a filled handle is
    // not enough.
    return _run && !_run->IsOver();
}

void Tween::Kill() const {
    // Only marks the run, so a step may kill its own tween while it is executing.
    With(&TweenRun::isEnded, true);
}

} // namespace fennick::inline engine
