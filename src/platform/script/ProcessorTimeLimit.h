#pragma once

#include <chrono>

namespace pelvorn {

/// Whether the calling thread has spent a given amount of processor time since `start`. The time that it stands
/// stopped or waits for the processor does not count. That clock is slow to read, so it is read only when the wall
/// clock, which a thread's processor time can never run ahead of, says that the limit may have been reached.
class ProcessorTimeLimit {
public:
    explicit ProcessorTimeLimit(std::chrono::nanoseconds limit) : limit_(limit) {}

    void start();
    /// Costs a read of the wall clock, and now and then one of the processor clock.
    bool isReached();

private:
    std::chrono::nanoseconds limit_;
    std::chrono::nanoseconds startTime_{};
    /// Until then the limit cannot have been reached.
    std::chrono::steady_clock::time_point nextLook_;
};

} // namespace pelvorn
