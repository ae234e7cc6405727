#pragma once

#include "engine/device/Clock.h"

namespace fennick::platform {

/// The machine's own clocks and time zone.
class SystemClock final : public Clock {
public:
    double RealSeconds() const override;
    UtcTime UtcNow() const override;
    std::chrono::seconds UtcOffset(UtcTime at) const override;

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

} // namespace fennick::platform
