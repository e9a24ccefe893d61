/*
 * Feeds FramePacer a simulated clock in milliseconds, so its delays are checked without real
 * sleeping.
 */
#include "platform/sdl/FramePacer.h"

#include <cmath>

#include <gtest/gtest.h>

namespace pelvorn {
namespace {

TEST(FramePacer, KeepsSixtyFramesASecondWhateverTheFrameAndTheDisplayTake) {
    constexpr double OVERSLEEP = 0.7;
    for (const double refreshRate : {0.0, 59.94, 60.0, 75.0, 144.0}) {
        FramePacer pacer(60, 0);
        int frames = 0;
        for (double now = 0; now < 20'000; ++frames) {
            now += frames % 7;
            if (const double blank = 1000 / refreshRate; refreshRate > 0) {
                // The small addend makes a frame that ends exactly on a blank wait for the next
                // one.
                now = std::ceil(now / blank + 1e-9) * blank;
            }
            const double delay = pacer.delayAfterFrame(now);
            now += delay > 0 ? delay + OVERSLEEP : 0;
        }
        EXPECT_NEAR(frames, 1200, 3) << refreshRate;
    }
}

TEST(FramePacer, AStallIsNotFollowedByABurst) {
    FramePacer pacer(50, 0);
    EXPECT_EQ(pacer.delayAfterFrame(5), 15);
    EXPECT_EQ(pacer.delayAfterFrame(500), 0);
    // The schedule restarts from the late frame: the next is due at 500 + 20 = 520, 15 after 505.
    EXPECT_EQ(pacer.delayAfterFrame(505), 15);
}

} // namespace
} // namespace pelvorn
