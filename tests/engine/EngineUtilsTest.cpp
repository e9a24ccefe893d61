/*
 * Checks EngineUtils on rectangles, on time and truth texts, and on clips that it captures as
 * bitmaps, flattens, disposes of or plays. The clips come from numberedClip, whose frame n has the
 * colour n, so a pixel tells which frame was captured. Playback moves on as step() runs frames, so
 * the tests count frames to know where a clip must stand.
 */
#include "engine/EngineFixture.h"

#include "platform/stage/Bitmap.h"

namespace pelvorn {
namespace {

using EngineUtilsTest = EngineFixture;

TEST(EngineUtils, SquaresToTheNextPowerOfTwo) {
    // The larger side decides. A side that is already a power of two below 4096 still goes up, 256
    // to 512, while 4096 and 5000 stay as they are.
    const double cases[][3] = {{300, 120, 512},   {10, 256, 512},     {0, 0, 2},
                               {4095.9, 1, 4096}, {4096, 4096, 4096}, {5000, 20, 5000}};
    for (const auto& [width, height, side] : cases) {
        Rectangle rectangle{3, 4, width, height};
        EngineUtils::optimSize(rectangle);
        EXPECT_EQ(rectangle, (Rectangle{3, 4, side, side})) << width;
    }
}

TEST(EngineUtils, FormatsTimesAndReadsTruth) {
    // Minutes, seconds and hundredths, cut off and not rounded: 59999 ms gives 99 hundredths.
    // Minutes run on past 59, so 6000000 ms is 100 of them.
    const std::pair<int, const char*> times[] = {
        {65432, "01:05:43"}, {5, "00:00:05"}, {59999, "00:59:99"}, {6000000, "100:00:00"}};
    for (const auto& [milliseconds, text] : times) {
        EXPECT_EQ(EngineUtils::getTimeFormat(milliseconds), text);
    }
    EXPECT_EQ(EngineUtils::getFullTimeFormat(65432), "01:05:432");
    for (const char* text : {"true", "1", "2.5"}) {
        EXPECT_TRUE(EngineUtils::str2bool(text)) << text;
    }
    for (const char* text : {"false", "0.9", "-3", "TRUE", ""}) {
        EXPECT_FALSE(EngineUtils::str2bool(text)) << text;
    }
}

TEST_F(EngineUtilsTest, CapturesFramesAtTheirBounds) {
    const auto clip = numberedClip(10);
    EXPECT_EQ(EngineUtils::frameClip2Bitmaps(*clip).size(), 11U);
    // The end is cut to the clip's length, which leaves frames 8, 9 and 10.
    EXPECT_EQ(EngineUtils::frameClip2BitmapFrameRange(*clip, 8, 25)->numChildren(), 3);
    EXPECT_EQ(EngineUtils::frameClip2BitmapFirstFrame(*clip)->bounds(), (Rectangle{-10, -5, 32, 32}));

    const auto wide = EngineUtils::getBitmapFromFrameClip(*clip, 40);
    // The bitmap starts at -20 and the clip's left edge is at -10, so columns 0 to 9 stay empty.
    EXPECT_EQ(Point(wide->x, wide->y), Point(-20, -5));
    EXPECT_EQ(wide->pixelBuffer->pixel(9, 5), 0U);
    EXPECT_EQ(wide->pixelBuffer->pixel(10, 5), 0xFF000001);

    clip->scaleX = 0.5;
    const auto third = std::move(EngineUtils::frameClip2Bitmaps(*clip, 3, 3).at(0));
    EXPECT_EQ(third->pixelBuffer->width(), 20);
    EXPECT_EQ(third->pixelBuffer->pixel(9, 9), 0xFF000003);
    EXPECT_EQ(third->pixelBuffer->pixel(10, 9), 0U);
}

TEST_F(EngineUtilsTest, FlattensAClipAndDisposesOfNestedBitmaps) {
    DisplayContainer outer;
    FrameClip& clip = outer.adopt(numberedClip(2));
    clip.adopt(block({10, -5, 4, 10}, 0xAB));
    EngineUtils::frameClip2BitmapFull(clip);
    ASSERT_EQ(clip.numChildren(), 1);
    const PixelBuffer& picture = *dynamic_cast<Bitmap&>(clip.getChildAt(0)).pixelBuffer;
    // The added shape spans 10 to 14, beyond the clip's own edge; column 22, counted from -10,
    // lies at 12.
    EXPECT_EQ(picture.pixel(22, 5), 0xFF0000AB);

    EngineUtils::disposeAll(outer);
    EXPECT_TRUE(picture.isDisposed());
    EXPECT_EQ(traced("->disposed!"), 1);
}

TEST_F(EngineUtilsTest, PlaysAClipInStageFrames) {
    const auto clip = numberedClip(40);
    EngineUtils::playForward(*clip);
    step(20);
    // One clip frame per step would stand at 21 by now, so the clip must be ahead of that.
    EXPECT_THAT(clip->currentFrame(), testing::AllOf(testing::Gt(21), testing::Lt(40)));
    step(19);
    EXPECT_EQ(clip->currentFrame(), 40);
    EngineUtils::playBackward(*clip);
    step(39);
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST_F(EngineUtilsTest, RepeatsAnimationsForAsLongAsTheClipLives) {
    auto clip = numberedClip(11);
    const auto looping = numberedClip(11);
    int passes = 0;
    // Both take 0.416 s, which ends in the 25th frame.
    EngineUtils::playAnimationRange(*clip, 8, 3, true, 2, [&] { ++passes; });
    EngineUtils::playAnimation(*looping, true);
    step(24);
    EXPECT_EQ(passes, 0);
    // One step ends the first pass and 25 the second. Five more are a fifth of the third: from 8
    // towards 3 that is frame 7, from 1 towards 11 frame 3.
    step(1 + 25 + 5);
    EXPECT_EQ(passes, 2);
    EXPECT_EQ(clip->currentFrame(), 7);
    EXPECT_EQ(looping->currentFrame(), 3);
    clip.reset();
    // Long enough for two more passes, had the animation outlived its clip.
    step(50);
    EXPECT_EQ(passes, 2);
}

} // namespace
} // namespace pelvorn
