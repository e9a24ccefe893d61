/*
 * Runs tweens on a virtual platform one frame at a time and checks on which frame values move, end
 * and call back. The frame counts rest on 60 frames a second, so half a second is 30 steps. A
 * shared counter records how often callbacks ran.
 */
#include "platform/stage/Tweens.h"
#include "platform/stage/FrameClip.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

namespace pelvorn {
namespace {

struct Tweening : testing::Test, TestPlatform {
    Tweens& tweens = platform().tweens();
    FrameClip clip;
    int calls = 0;
    std::function<void()> count = [this] { ++calls; };
};

TEST_F(Tweening, APropertyWaitsMovesAndEndsExactly) {
    tweens.tweenProperty(clip, "x", 70, {.time = 1, .delay = 0.5, .easing = Easing::Linear, .onComplete = count});
    step(15);
    // This falls within the 30 frames of delay, and the tween reads its start value only once the
    // delay is over. Thirty of its 60 moving frames later x is 10 + 60 / 2 = 40.
    clip.x = 10;
    step(45);
    EXPECT_NEAR(clip.x, 40, 1e-6);
    step(29);
    EXPECT_EQ(calls, 0);
    step();
    EXPECT_EQ(clip.x, 70);
    EXPECT_EQ(calls, 1);
    EXPECT_THROW(tweens.tweenProperty(clip, "name", 1, {}), MemberError);
    EXPECT_THROW(tweens.tweenProperty(clip, "nothing", 1, {}), MemberError);
}

TEST_F(Tweening, AFrameTweenCanCountFramesAndALaterOneTakesOver) {
    for (int i = 0; i < 11; ++i) {
        clip.addFrame(nullptr);
    }
    tweens.tweenFrame(clip, 11, {.time = 10, .useFrames = true, .onComplete = count});
    step(5);
    // Linear movement would be at 1 + 10 / 2 = 6 here.
    EXPECT_GT(clip.currentFrame(), 6) << "the default easing starts fast";
    tweens.tweenFrame(clip, 1, {.time = 2, .useFrames = true});
    step(20);
    EXPECT_EQ(clip.currentFrame(), 1);
    EXPECT_EQ(calls, 0);
}

TEST_F(Tweening, PausedTimeDoesNotCount) {
    tweens.delayedCall(clip, 0.5, count);
    // A second identical call on the same target does not replace the first. Both come due after
    // 10 + 19 + 1 = 30 running frames.
    tweens.delayedCall(clip, 0.5, count);
    step(10);
    tweens.pauseAll();
    step(100);
    tweens.resumeAll();
    step(19);
    EXPECT_EQ(calls, 0);
    step();
    EXPECT_EQ(calls, 2);
}

TEST_F(Tweening, CallbacksMayDestroyTargetsAndAddAndRemoveTweens) {
    auto doomed = std::make_unique<FrameClip>();
    tweens.delayedCall(clip, 0, [&] {
        doomed.reset();
        for (int i = 0; i < 100; ++i) {
            tweens.delayedCall(clip, 0, [&] { count(), tweens.removeAll(); });
        }
    });
    tweens.tweenProperty(*doomed, "alpha", 0, {.onComplete = count});
    step();
    // Tweens added by a callback wait for a later step, and the one whose target is gone ends
    // without its callback. Then the first of the hundred counts once and removes all the others,
    // itself included.
    EXPECT_EQ(calls, 0);
    step(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(tweens.count(), 0);
}

} // namespace
} // namespace pelvorn
