#pragma once

#include "engine/device/Clock.h"

#include <string>

namespace fennick::foundation {

/// Letters stand for fields, padded to as many digits as there are letters; what is in quotes stands for itself.
inline constexpr std::string_view UtcDateFormat = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fff'Z'";

/// The earliest date that an SQL date-time can hold.
inline constexpr Clock::UtcTime SqlDateTimeMinUtc = std::chrono::sys_days(std::chrono::year(1753) / 1 / 1);

/// A moment as UTC, from either UTC or the device's local time.
class Instant {
public:
    template <class Duration>
    Instant(std::chrono::sys_time<Duration> time) : _utc(std::chrono::floor<Clock::Ticks>(time)) {}
    Instant(Clock::LocalTime time);

    Clock::UtcTime Utc() const { return _utc; }

private:
    Clock::UtcTime _utc;
};

/// Such as "2021-03-04T05:06:07.089Z".
std::string ToUtcFormatString(Instant date);

/// The same for every date.
inline Clock::UtcTime ToSqlDateTimeMinUtc(Instant) {
    return SqlDateTimeMinUtc;
}

/// Takes the reading of a local clock for UTC, without converting it.
inline Clock::UtcTime AsUtcKind(Clock::LocalTime datetime) {
    return Clock::UtcTime(datetime.time_since_epoch());
}

inline bool IsEarlierThan(Instant a, Instant b) {
    return a.Utc() < b.Utc();
}

inline bool IsLaterThan(Instant a, Instant b) {
    return a.Utc() > b.Utc();
}

inline bool IsTheSameAs(Instant a, Instant b) {
    return a.Utc() == b.Utc();
}

} // namespace fennick::foundation
