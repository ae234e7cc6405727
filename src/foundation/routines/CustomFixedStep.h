#pragma once

#include "engine/core/Delegate.h"

namespace fennick::foundation {

/// Runs a callback at a rate of its own, from an update that comes at any rate. A missing callback, or a step or
/// rate that is not above 0, is an `ArgumentError`.
class CustomFixedStep {
public:
    CustomFixedStep(float fixedTimeStep, Callback fixedStepCallback, float maxAllowedTimestep = 0);
    CustomFixedStep(Callback fixedStepCallback, float updatesPerSecond, float maxAllowedTimestep);

    float FixedTimeStep() const { return _fixedTimeStep; }
    void SetFixedTimeStep(float fixedTimeStep);

    float UpdatesPerSecond() const { return 1 / _fixedTimeStep; }
    void SetUpdatesPerSecond(float updatesPerSecond) { SetFixedTimeStep(1 / updatesPerSecond); }

    /// The real seconds that one update may spend on catching up; the rest is owed. 0 or less is no limit.
    float MaxAllowedTimeStep() const { return _maxAllowedTimeStep; }
    void SetMaxAllowedTimeStep(float seconds) { _maxAllowedTimeStep = seconds; }

    /// By the length of this frame.
    void Update();
    void Update(float aDeltaTime);

private:
    float _fixedTimeStep = 0;
    float _maxAllowedTimeStep;
    Callback _fixedStepCallback;
    /// The time until the next run. Below zero, runs are owed.
    float _timer = 0;
};

} // namespace fennick::foundation
