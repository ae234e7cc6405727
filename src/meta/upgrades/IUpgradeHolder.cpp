/*
 * Places a requested index on a ladder of upgrades and rejects ladders without steps.
 */
#include "meta/upgrades/IUpgradeHolder.h"

#include "engine/core/Errors.h"

#include <fmt/core.h>

namespace fennick::meta {

int PlaceUpgradeIndex(int value, int length, bool isLooped) {
    if (!isLooped) {
        return std::clamp(value, 0, length - 1);
    }
    const int period = length - 1;
    if (period <= 0) {
        return 0;
    }
    // With 5 steps the period is 4: 4 becomes 0, and -1 leaves remainder -1, which is moved up to
    // 3.
    const int wrapped = value % period;
    return wrapped < 0 ? wrapped + period : wrapped;
}

void ExpectUpgrades(std::size_t length, std::string_view holder) {
    if (length == 0) {
        throw InvalidOperationError(fmt::format("{} has no upgrades", holder));
    }
}

} // namespace fennick::meta
