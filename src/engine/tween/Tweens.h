#pragma once

#include "engine/core/Service.h"
#include "engine/tween/TweenRun.h"

#include <vector>

namespace fennick::inline engine {

/// Runs the tweens, in the order they were started. A tween goes on while its target is inactive or disabled, and
/// ends with it, without its callback.
class Tweens : public Service<Tweens> {
public:
    /// Nothing changes inside this call, even for a duration of 0. `step` is never called once `target` is gone, so
    /// it may keep a plain reference to it.
    Tween Start(Object& target, float seconds, TweenStep step);

    void Kill(const Object& target);
    std::size_t RunningCount() const;

private:
    friend class Engine;

    void Advance(TweenUpdate update);

    std::vector<std::unique_ptr<TweenRun>> _runs;
};

/// Kills every tween of the target or, for a scene object, of any of its components. Does nothing with an empty handle.
void KillTweens(Handle<Object> target);

} // namespace fennick::inline engine
