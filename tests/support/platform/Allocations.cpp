/*
 * Counts allocations by replacing the global operator new, or through the sanitizer's hook where
 * that owns it.
 */
#include "support/platform/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

// One counter for each thread, so work on other threads does not disturb a measurement.
thread_local size_t allocations = 0;

}  // namespace

size_t Testing::AllocationCount() {
    return allocations;
}

#ifdef __SANITIZE_ADDRESS__

// The sanitizer owns `operator new`, and calls this for every allocation.
extern "C" void __sanitizer_malloc_hook(const volatile void*, size_t) {
    ++allocations;
}

#else

void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

// Replaced together with new, because its memory comes from malloc.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

#endif
