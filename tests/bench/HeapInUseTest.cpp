/*
 * Checks that heapInUse() returns to its earlier value once blocks are freed, and grows by a kept
 * block's usable size plus one size_t.
 */
#include "bench/HeapInUse.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include <malloc.h>

namespace pelvorn {
namespace {

TEST(HeapInUse, CountsWhatIsKeptAndNotWhatTheAllocatorKeepsForReuse) {
    constexpr std::size_t LARGEST_SMALL_BLOCK = 1024;
    constexpr int FREED_OF_EACH = 10;
    std::vector<void*> blocks;
    // Reserved before the first reading, so that no push_back allocates in between: 147 sizes of
    // 10 blocks need 1470 places.
    blocks.reserve(LARGEST_SMALL_BLOCK * FREED_OF_EACH);
    const std::int64_t before = heapInUse();

    for (std::size_t size = 1; size <= LARGEST_SMALL_BLOCK; size += 7) {
        for (int i = 0; i < FREED_OF_EACH; ++i) {
            blocks.push_back(std::malloc(size));
        }
    }
    for (void* block : blocks) {
        std::free(block);
    }
    EXPECT_EQ(heapInUse(), before);

    void* const kept = std::malloc(5000);
    EXPECT_EQ(heapInUse() - before, static_cast<std::int64_t>(malloc_usable_size(kept) + sizeof(std::size_t)));
    std::free(kept);
}

} // namespace
} // namespace pelvorn
