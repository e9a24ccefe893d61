/*
 * Measures a thread's processor time from `start`, which has to come first and on the same thread
 * as `isReached`.
 */
#include "platform/script/ProcessorTimeLimit.h"

#include <ctime>

namespace pelvorn {

namespace {

std::chrono::nanoseconds threadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

} // namespace

void ProcessorTimeLimit::start() {
    startTime_ = threadTime();
    nextLook_ = std::chrono::steady_clock::now() + limit_;
}

bool ProcessorTimeLimit::isReached() {
    const auto now = std::chrono::steady_clock::now();
    if (now < nextLook_) {
        return false;
    }
    const auto left = limit_ - (threadTime() - startTime_);
    // With 30 of 100 ms spent, the next look is 70 ms away.
    nextLook_ = now + left;
    return left <= std::chrono::nanoseconds::zero();
}

} // namespace pelvorn
