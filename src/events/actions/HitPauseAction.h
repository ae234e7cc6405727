#pragma once

#include "events/actions/ActionBase.h"

namespace fennick::events {

/// Stops game time for a few frames, as a blow lands. Time then runs at the scale of 1, whatever it was before.
class HitPauseAction final : public ActionBase {
public:
    static void Describe(TypeBuilder<HitPauseAction>& type);

    /// Starts the count again during a pause. A pause of no frames is none, and a disabled action pauses nothing.
    void Fire() override;

private:
    void OnUpdate() override;

    /// Time must not stay stopped because the one that would restart it is gone.
    void OnDisable() override;

    void EndPause();

    int _framesToPause = 5;
    int _counter = 0;
};

} // namespace fennick::events
