/*
 * Turns local clock readings into UTC and UTC moments into text. The formatter eats the format
 * from the front, one quoted literal or one run of equal letters at a time, and FieldOf supplies
 * the number for each run.
 */
#include "foundation/dates/DateTimeExtensions.h"

#include <fmt/core.h>

namespace fennick::foundation {

namespace {

std::int64_t FieldOf(Clock::UtcTime time, char letter) {
    const auto midnight = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date(midnight);
    const std::chrono::hh_mm_ss clock(std::chrono::floor<std::chrono::milliseconds>(time - midnight));
    switch (letter) {
    case 'y':
        return static_cast<int>(date.year());
    case 'M':
        return static_cast<unsigned>(date.month());
    case 'd':
        return static_cast<unsigned>(date.day());
    case 'H':
        return clock.hours().count();
    case 'm':
        return clock.minutes().count();
    case 's':
        return clock.seconds().count();
    default:
        return clock.subseconds().count();
    }
}

} // namespace

Instant::Instant(Clock::LocalTime time) {
    // The offset is known by UTC time, which is what is sought. A first guess gets to the right side of a clock change.
    const Clock& clock = Clock::Get();
    // Say the offset goes from +1 to +2 at 01:00 UTC. Local 01:30 read as UTC gives +2 and a guess
    // of 23:30 the day before, where the offset is +1, so the result is 00:30.
    const Clock::UtcTime guess = AsUtcKind(time) - clock.UtcOffset(AsUtcKind(time));
    _utc = AsUtcKind(time) - clock.UtcOffset(guess);
}

std::string ToUtcFormatString(Instant date) {
    std::string text;
    for (std::string_view rest = UtcDateFormat; !rest.empty();) {
        std::size_t length = 0;
        if (rest.front() == '\'') {
            // Counts both quotes, so each opening quote in the format needs a closing one.
            length = rest.find('\'', 1) + 1;
            text += rest.substr(1, length - 2);
        } else {
            length = std::min(rest.find_first_not_of(rest.front()), rest.size());
            text += fmt::format("{:0{}}", FieldOf(date.Utc(), rest.front()), length);
        }
        rest.remove_prefix(length);
    }
    return text;
}

} // namespace fennick::foundation
