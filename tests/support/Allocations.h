#pragma once

#include <cstddef>

namespace fennick {

/// How often this thread has allocated so far.
std::size_t AllocationCount();

template <class Work>
std::size_t AllocationsDuring(Work&& work) {
    const std::size_t before = AllocationCount();
    work();
    return AllocationCount() - before;
}

} // namespace fennick
