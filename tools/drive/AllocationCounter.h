#pragma once

#include <cstdint>

namespace pelvorn {

/// While it lives, this thread's heap allocations, those of C libraries included, are added to `*count`. A null
/// `count` leaves them uncounted, also inside another counter.
class AllocationCounter {
public:
    explicit AllocationCounter(std::int64_t* count);
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

private:
    std::int64_t* outer_;
};

} // namespace pelvorn
