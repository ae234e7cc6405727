/*
 * Turns updates of uneven length into callback runs at a fixed step. Each update takes its time
 * off a timer, and each run pays one step back until the timer is no longer negative or the time
 * budget is spent.
 */
#include "foundation/routines/CustomFixedStep.h"

#include "engine/core/Time.h"
#include "engine/device/Clock.h"

#include <cmath>

namespace fennick::foundation {

CustomFixedStep::CustomFixedStep(float fixedTimeStep, Callback fixedStepCallback, float maxAllowedTimestep)
    : _maxAllowedTimeStep(maxAllowedTimestep), _fixedStepCallback(std::move(fixedStepCallback)) {
    if (!_fixedStepCallback) {
        throw ArgumentError("CustomFixedStep needs a valid callback");
    }
    SetFixedTimeStep(fixedTimeStep);
}

CustomFixedStep::CustomFixedStep(Callback fixedStepCallback, float updatesPerSecond, float maxAllowedTimestep)
    : CustomFixedStep(1 / updatesPerSecond, std::move(fixedStepCallback), maxAllowedTimestep) {}

void CustomFixedStep::SetFixedTimeStep(float fixedTimeStep) {
    // A rate of 0 gives an endless step, from which no later one could bring the timer back.
    if (fixedTimeStep <= 0 || !std::isfinite(fixedTimeStep)) {
        throw ArgumentError("TimeStep needs to be greater than 0");
    }
    _fixedTimeStep = fixedTimeStep;
}

void CustomFixedStep::Update() {
    Update(Time::Get().Delta());
}

void CustomFixedStep::Update(float aDeltaTime) {
    // With a step of 0.02, an update of 0.05 from 0 runs three times (-0.05, -0.03, -0.01) and
    // leaves 0.01, which delays the next run.
    _timer -= aDeltaTime;
    const bool hasBudget = _maxAllowedTimeStep > 0;
    const double deadline = hasBudget ? Clock::Get().RealSeconds() + _maxAllowedTimeStep : 0;
    // The clock is read between runs, so a single slow callback can still overrun the deadline.
    while (_timer < 0 && (!hasBudget || Clock::Get().RealSeconds() < deadline)) {
        _fixedStepCallback();
        // Added after the callback, so a step changed inside it already counts here.
        _timer += _fixedTimeStep;
    }
}

} // namespace fennick::foundation
