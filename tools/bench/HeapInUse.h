#pragma once

#include <cstdint>

namespace pelvorn {

/// Bytes of the heap that the program holds. The blocks that the allocator keeps for reuse after they were freed do
/// not count, so two readings differ only by what was allocated and kept in between.
std::int64_t heapInUse();

} // namespace pelvorn
