#include "engine/core/Static.h"

#include <vector>

namespace fennick::inline engine {
namespace {

std::mutex staticsLock;
std::vector<std::function<void()>> resets;

std::function<void()> TakeLatestReset() {
    const std::scoped_lock lock(staticsLock);
    if (resets.empty()) {
        return {};
    }
    auto reset = std::move(resets.back());
    resets.pop_back();
    return reset;
}

} // namespace

void detail::OnStaticsReset(std::function<void()> reset) {
    const std::scoped_lock lock(staticsLock);
    resets.push_back(std::move(reset));
}

void ResetStatics() {
    // One at a time and outside the lock: a destructor may use another static, or wait for a thread that does.
    while (const auto reset = TakeLatestReset()) {
        reset();
    }
}

} // namespace fennick::inline engine
