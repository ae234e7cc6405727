#pragma once

#include "engine/core/Time.h"
#include "engine/routines/Waits.h"

namespace fennick::foundation {

/// Sums up waits from the moment it is made, so that the lateness of single frames does not add up.
class PreciseSecondsCounter {
public:
    virtual ~PreciseSecondsCounter() = default;

    void AddWait(float seconds) { _totalWaitTime += seconds; }
    bool TotalWaitTimeMet() const { return HasReached(GetCurrentTime(), _timeOnCreation + _totalWaitTime); }

protected:
    explicit PreciseSecondsCounter(double timeOnCreation) : _timeOnCreation(timeOnCreation) {}

    virtual double GetCurrentTime() const = 0;

private:
    double _timeOnCreation;
    double _totalWaitTime = 0;
};

class PreciseSecondsCounterScaled final : public PreciseSecondsCounter {
public:
    PreciseSecondsCounterScaled() : PreciseSecondsCounter(Time::Get().Now()) {}

private:
    double GetCurrentTime() const override { return Time::Get().Now(); }
};

class PreciseSecondsCounterUnscaled final : public PreciseSecondsCounter {
public:
    PreciseSecondsCounterUnscaled() : PreciseSecondsCounter(Time::Get().UnscaledNow()) {}

private:
    double GetCurrentTime() const override { return Time::Get().UnscaledNow(); }
};

/// Adds to the counter, and waits for its total. The counter must outlive the wait, as a local of the routine does.
class WaitForSecondsPrecise final : public Wait {
public:
    WaitForSecondsPrecise(PreciseSecondsCounter& counter, float seconds) : _counter(counter) {
        counter.AddWait(seconds);
    }

    bool IsOver() override { return _counter.TotalWaitTimeMet(); }

private:
    const PreciseSecondsCounter& _counter;
};

} // namespace fennick::foundation
