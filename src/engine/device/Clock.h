#pragma once

#include "engine/core/Service.h"

#include <chrono>

namespace fennick::inline engine {

/// Time in the world outside the game.
class Clock : public Service<Clock> {
public:
    /// 100 nanoseconds.
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    using UtcTime = std::chrono::sys_time<Ticks>;
    using LocalTime = std::chrono::local_time<Ticks>;

    virtual ~Clock() = default;

    /// Seconds since start-up. It never goes back, and it moves on within a frame.
    virtual double RealSeconds() const = 0;

    /// The device's calendar, which its owner can set to anything.
    virtual UtcTime UtcNow() const = 0;

    /// How far local time is ahead of UTC at that moment.
    virtual std::chrono::seconds UtcOffset(UtcTime at) const = 0;

    LocalTime LocalNow() const {
        const UtcTime now = UtcNow();
        return LocalTime(now.time_since_epoch() + UtcOffset(now));
    }
};

/// A clock that moves only when told to, for tests and for runs that must repeat.
class SimulatedClock final : public Clock {
public:
    double RealSeconds() const override { return _realSeconds; }
    UtcTime UtcNow() const override { return _now; }
    std::chrono::seconds UtcOffset(UtcTime) const override { return _offset; }

    void Advance(double seconds) {
        _realSeconds += seconds;
        _now += std::chrono::round<Ticks>(std::chrono::duration<double>(seconds));
    }

    void SetUtcNow(UtcTime now) { _now = now; }
    void SetUtcOffset(std::chrono::seconds offset) { _offset = offset; }

private:
    double _realSeconds = 0;
    UtcTime _now = std::chrono::sys_days(std::chrono::year(2025) / 1 / 6) + std::chrono::hours(12);
    std::chrono::seconds _offset = {};
};

} // namespace fennick::inline engine
