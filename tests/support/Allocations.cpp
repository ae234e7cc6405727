/*
 * Counts the allocations of the calling thread, through the sanitizers' malloc hook or else
 * through a replaced global operator new.
 */
#include "support/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t count = 0;

} // namespace

std::size_t fennick::AllocationCount() {
    return count;
}

#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)

// The sanitizers have an operator new of their own, which calls this.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
    ++count;
}

#else

void* operator new(std::size_t size) {
    ++count;
    // malloc(0) may return null, which would pass for a failure here, so an empty request asks for
    // one byte.
    void* memory = std::malloc(size > 0 ? size : 1);
    return memory ? memory : throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

#endif
