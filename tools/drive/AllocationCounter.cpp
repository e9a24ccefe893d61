#include "drive/AllocationCounter.h"

#include <cstdlib>
#include <utility>

namespace {

thread_local std::int64_t* currentCount = nullptr;

void countAllocation() {
    if (currentCount) {
        ++*currentCount;
    }
}

} // namespace

// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {

#if defined(__SANITIZE_ADDRESS__)

// The sanitizer owns the heap, and calls this after each allocation.
void __sanitizer_malloc_hook(const volatile void* /*block*/, std::size_t /*size*/) {
    countAllocation();
}

#else

// glibc lets a program define these, and `new` goes through them.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);

void* malloc(std::size_t size) noexcept {
    countAllocation();
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    countAllocation();
    return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) noexcept {
    countAllocation();
    return __libc_realloc(block, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    countAllocation();
    return __libc_memalign(alignment, size);
}

#endif
}
// NOLINTEND(bugprone-reserved-identifier)

namespace pelvorn {

AllocationCounter::AllocationCounter(std::int64_t* count) : outer_(std::exchange(currentCount, count)) {}

AllocationCounter::~AllocationCounter() {
    currentCount = outer_;
}

} // namespace pelvorn
