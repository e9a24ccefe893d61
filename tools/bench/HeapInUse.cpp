#include "bench/HeapInUse.h"

#include <array>
#include <cstdlib>

#include <malloc.h>

namespace pelvorn {

namespace {

// glibc keeps up to seven freed blocks of each small size for the thread's next allocations, and counts them as in
// use. How many it keeps of each size depends on what was freed last, so a reading would vary by tens of kilobytes.
constexpr std::size_t CACHED_SIZES = 64;
constexpr std::size_t SIZE_STEP = 16;
/// A request of this many bytes takes a block of the smallest cached size.
constexpr std::size_t SMALLEST_REQUEST = 24;
/// More than the allocator keeps of one size, so that holding them empties its cache.
constexpr std::size_t HELD_OF_EACH = 16;
/// Beyond what a caller may use, each block carries one word of the allocator's own.
constexpr std::size_t BLOCK_OVERHEAD = sizeof(std::size_t);

} // namespace

std::int64_t heapInUse() {
    std::array<void*, CACHED_SIZES * HELD_OF_EACH> held{};
    std::int64_t heldBytes = 0;
    for (std::size_t i = 0; i < held.size(); ++i) {
        held[i] = std::malloc(SMALLEST_REQUEST + i / HELD_OF_EACH * SIZE_STEP);
        heldBytes += static_cast<std::int64_t>(malloc_usable_size(held[i]) + BLOCK_OVERHEAD);
    }
    const auto heap = mallinfo2();
    for (void* block : held) {
        std::free(block);
    }
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd) - heldBytes;
}

} // namespace pelvorn
