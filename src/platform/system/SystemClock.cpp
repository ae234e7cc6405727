#include "platform/system/SystemClock.h"

#include <ctime>

namespace fennick::platform {

double SystemClock::RealSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
}

Clock::UtcTime SystemClock::UtcNow() const {
    return std::chrono::floor<Ticks>(std::chrono::system_clock::now());
}

std::chrono::seconds SystemClock::UtcOffset(UtcTime at) const {
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(at).time_since_epoch().count();
    // The zone can change while the game runs, and localtime_r need not look again.
    tzset();
    std::tm local = {};
    return std::chrono::seconds(localtime_r(&seconds, &local) ? local.tm_gmtoff : 0);
}

} // namespace fennick::platform
