/*
 * Counts allocations by replacing the global operator new, or through the sanitizers' hook where
 * they bring their own, and lets `Report` turn the difference over a loop into an average per
 * iteration.
 */
#include "bench/Measure.h"

#include <fmt/core.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Relaxed order is enough: threads just need their additions not to get lost, and no other data
// depends on the count.
std::atomic<std::uint64_t> allocations = 0;

} // namespace

#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)

// The sanitizers have an operator new of their own, which calls this.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
    allocations.fetch_add(1, std::memory_order_relaxed);
}

#else

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // `malloc(0)` may return null, which would be mistaken for running out of memory.
    void* memory = std::malloc(size > 0 ? size : 1);
    return memory ? memory : throw std::bad_alloc();
}

void* operator new(std::size_t size, std::align_val_t alignment) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    const auto align = static_cast<std::size_t>(alignment);
    // The size is rounded up to a multiple of the alignment: 20 bytes at 16 become 32.
    void* memory = std::aligned_alloc(align, (size + align - 1) / align * align);
    return memory ? memory : throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}

#endif

namespace fennick::bench {

std::uint64_t AllocationCount() {
    return allocations.load(std::memory_order_relaxed);
}

void Report::Finish(const StateHash& hash) {
    const auto counted = static_cast<double>(AllocationCount() - _start - _excluded);
    _state.counters["allocs"] = benchmark::Counter(counted, benchmark::Counter::kAvgIterations);
    _state.SetLabel(fmt::format("hash={:016x}", hash.Value()));
}

} // namespace fennick::bench
