/*
 * Drives a GFrameAnimator in 16 ms updates and reads off which frame shows after each. The fixture
 * makes an atlas of two pictures and two records, a loop and a one-shot, and the tests compare
 * strings of frame digits and count callbacks.
 */
#include "game/components/gpu/GFrameAnimator.h"
#include "platform/gpu/Gpu.h"
#include "platform/stage/PixelBuffer.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

namespace pelvorn {

class Animator : public testing::Test, public TestPlatform {
protected:
    Animator() {
        // With Linear as the default, the Nearest seen later has to come from the animator.
        platform().gpu().defaultFiltering = Filtering::Linear;
        platform().gpu().createAtlas("t", std::make_shared<PixelBuffer>(2, 2), "<a><t name='0'/><t name='1'/></a>");
        animator = createGFrameAnimator(
            nullptr, std::vector<AnimationRecord>{{"loop", {"t_0", "t_1"}, true, 16}, {"once", {"t_1"}, false, 5}});
    }

    /// The frame shown after each update.
    std::string watch(int updates) {
        std::string shown;
        for (int i = 0; i < updates; ++i) {
            animator->update(0.016);
            shown += animator->clip.textureId().back();
        }
        return shown;
    }

    std::unique_ptr<GFrameAnimator> animator;
    int calls = 0;
};

TEST_F(Animator, LoopsAndDropsWhatOvershootsTheEnd) {
    EXPECT_EQ(watch(6), "000000") << "it stands still until played";
    animator->playAnimation("loop", [this] { ++calls; });
    // At 16 frames a second a frame lasts 62.5 ms. Update 5 stands at 64 ms and shows frame 1;
    // update 9, at 128 ms, is past the end at 125 and goes back to 0. The 3 ms over are dropped,
    // so the second turn takes eight updates.
    EXPECT_EQ(watch(17), "00001111100011111");
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(animator->clip.texture()->filtering, Filtering::Nearest);
}

TEST_F(Animator, EndsOnceAndRestartsOnlyWhenAsked) {
    animator->playAnimation("once", [this] { ++calls; });
    watch(13);
    animator->playAnimation("once");
    animator->playAnimation("unknown");
    // One frame at 5 a second lasts 200 ms, which update 14 passes. Had the second call restarted
    // it, it would still be playing after five more updates.
    EXPECT_TRUE(animator->isPlay);
    watch(5);
    EXPECT_FALSE(animator->isPlay);
    EXPECT_EQ(calls, 1);

    // Naming an animation here makes it the current one, held at its start, and it can still be
    // resumed after its record is removed.
    animator->stopAnimation("loop");
    animator->removeAnimation("loop");
    animator->resumeAnimation();
    EXPECT_EQ(watch(5), "00001");
    animator->pauseAnimation();
    EXPECT_EQ(watch(8), "11111111");
}

TEST_F(Animator, CallsAFrameCallbackForAsLongAsItsFrameShows) {
    // Frames count from 1 in this call, so 2 is t_1.
    animator->addFrameCallback(2, [this] { ++calls; });
    animator->addFrameCallback(2, [] { FAIL() << "the first registration stays"; });
    animator->playAnimation("loop");
    watch(9);
    EXPECT_EQ(calls, 4);
    animator->removeFrameCallback(2);
    watch(9);
    EXPECT_EQ(calls, 4);
}

} // namespace pelvorn
