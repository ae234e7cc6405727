#include "engine/core/ListenerMark.h"

#include <atomic>

namespace fennick::inline engine {
namespace {

// Not a `Static`: a mark counts itself whichever run made it, and the count is right without a reset.
std::atomic<std::size_t> liveMarks = 0;

} // namespace

ListenerMark::ListenerMark() noexcept {
    liveMarks.fetch_add(1, std::memory_order_relaxed);
}

ListenerMark::ListenerMark(const ListenerMark&) noexcept {
    liveMarks.fetch_add(1, std::memory_order_relaxed);
}

ListenerMark::~ListenerMark() {
    liveMarks.fetch_sub(1, std::memory_order_relaxed);
}

std::size_t ListenerMark::LiveCount() {
    return liveMarks.load(std::memory_order_relaxed);
}

} // namespace fennick::inline engine
