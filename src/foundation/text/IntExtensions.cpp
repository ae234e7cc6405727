#include "foundation/text/IntExtensions.h"

#include <fmt/core.h>

namespace fennick::foundation {

namespace {

std::string Count(int count, std::string_view unit) {
    return fmt::format("{} {}{}", count, unit, count == 1 ? "" : "s");
}

} // namespace

std::string ConvertSeconds(int time) {
    if (time < 60) {
        return Count(std::max(time, 0), "second");
    }
    const std::string minutes = Count(time / 60, "minute");
    return time % 60 == 0 ? minutes : minutes + " " + Count(time % 60, "second");
}

} // namespace fennick::foundation
