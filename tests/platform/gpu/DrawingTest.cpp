/*
 * Puts small sprites into the current platform's scene and checks the result at two stages: the
 * finished picture, pixel by pixel, and the batch of runs and quads built from the same draw list.
 * A test adds sprites, changes them through the references it gets back, and only then asks for a
 * picture or a batch, because both render the scene as it stands at that moment. Textures are 8
 * pixels wide and centred on their position, so at scale 1 a sprite at x covers x - 4 up to x + 4,
 * and the expected columns follow from that.
 */
#include "platform/gpu/TestScene.h"
#include "platform/stage/Pictures.h"
#include "platform/stage/Rasteriser.h"
#include "platform/stage/SpriteBatch.h"
#include "support/TestPlatform.h"

namespace pelvorn {
namespace {

// TestPlatform has to stand before TestScene: bases are built in that order, and TestScene's
// constructor already uses the platform to create its atlas.
struct Drawing : testing::Test, TestPlatform, TestScene {
    static SpriteBatch batch() {
        SpriteBatch built;
        built.build(render(), 800, 480);
        return built;
    }
};

TEST_F(Drawing, ASpriteIsCentredAndANegativeScaleMirrors) {
    add("flag", 10, 10);
    add("flag", 30, 10).scaleX = -1;
    // Four times as large, this flag reaches from -16 to 16, so pixel 0 falls on its first blue
    // column. Red there would mean that the whole texture had been squeezed into the visible part.
    add("flag", 0, 30, 4);
    const PixelBuffer shot = picture();
    const std::pair<int, Pixel> expected[] = {{5, BLACK},  {6, RED},   {9, RED},  {10, BLUE}, {13, BLUE},
                                              {14, BLACK}, {26, BLUE}, {30, RED}, {33, RED},  {34, BLACK}};
    for (const auto& [x, color] : expected) {
        EXPECT_EQ(shot.pixel(x, 10), color) << x;
    }
    EXPECT_EQ(shot.pixel(0, 30), BLUE) << "the stage's edge cuts the texture and does not squeeze it";
}

TEST_F(Drawing, PositionScaleAlphaColourAndVisibilityNest) {
    SceneNode parent;
    platform().gpu().root().addChild(parent);
    parent.setPosition(100, 100);
    parent.setScale(2, 2);
    parent.alpha = 0.5;
    parent.setColor(1, 1, 0);
    SceneSprite& child = add("flag", 10, 0);
    child.alpha = 0.5;
    // add() has put the child under the root, and this moves it under the parent. Its centre
    // becomes 100 + 2 * 10 = 120 and its width 16, so it covers 112 up to 128.
    parent.addChild(child);
    const PixelBuffer shot = picture();
    EXPECT_EQ(shot.pixel(111, 100), BLACK);
    // The two alphas multiply to 0.25, and a quarter of 0xFF is 0x40. Pixel 125 lies in the blue
    // half, which the parent's colour turns black.
    EXPECT_THAT(shot.pixel(112, 100), IsColor(0xFF400000));
    EXPECT_EQ(shot.pixel(125, 100), BLACK);

    parent.visible = false;
    EXPECT_EQ(picture().pixel(112, 100), BLACK);
}

TEST_F(Drawing, AlphaIsClampedAndAMultiplierAboveOneBrightens) {
    struct Case {
        double alpha, red, green;
        Pixel expected;
    };
    SceneSprite& sprite = add("brown", 10, 10);
    // BROWN is 0x60, 0x40, 0x20. Red times 3 would be 0x120 and stops at 0xFF, while green times
    // 2.5 gives 0xA0. In the last case red is doubled to 0xC0 and then halved by alpha to 0x60, so
    // a multiplier cut to 1 beforehand would show as 0x30.
    for (const Case& each : {Case{7, 1, 1, BROWN}, Case{-1, 1, 1, BLACK}, Case{1, 1.5, 0.5, 0xFF902020},
                             Case{1, 3, 2.5, 0xFFFFA020}, Case{0.5, 2, 1, 0xFF602010}}) {
        sprite.alpha = each.alpha;
        sprite.setColor(each.red, each.green, 1);
        EXPECT_THAT(picture().pixel(10, 10), IsColor(each.expected)) << each.alpha << " " << each.red;
    }
}

TEST_F(Drawing, FilteringIsPerTextureAndLinearShowsSubPixelPositions) {
    add("flag", 10.25, 10, 1, Filtering::Nearest);
    add("half", 10.25, 30, 1, Filtering::Linear);
    const PixelBuffer shot = picture();
    // The centre of pixel 10 is 10.5, which is 4.25 into a texture that starts at 6.25. Nearest
    // takes column 4, the first of the right half; linear takes a quarter of column 3 and three
    // quarters of column 4, which leaves a quarter of the red.
    EXPECT_EQ(shot.pixel(10, 10), BLUE);
    EXPECT_THAT(shot.pixel(10, 30), IsColor(0xFF400000));
}

TEST_F(Drawing, AdjacentTilesNeitherPartNorOverlapAtAnyScale) {
    for (const Filtering filtering : {Filtering::Nearest, Filtering::Linear}) {
        for (const double scale : {1.0, 1.0625, 4 / 3.0, 1.5, 1.6, 2.25, 3.7}) {
            clear();
            for (int tile = 0; tile < 101; ++tile) {
                // The offset of 0.5 puts edges right on pixel centres at scale 1: tile 0 ends at
                // 4.5, the centre of pixel 4, where tile 1 begins. The row then runs from -3.5 to
                // 804.5.
                add("brown", tile * 8 * scale + 0.5, 10, scale, filtering);
                add("glass", tile * 8 * scale + 0.5, 50, scale, filtering);
            }
            const PixelBuffer shot = picture();
            for (int x = 0; x < shot.width(); ++x) {
                ASSERT_EQ(shot.pixel(x, 10), BROWN) << scale << " " << x;
                // Glass over black gives 0x80 once. A gap would show black here and an overlap
                // something brighter, which the opaque tiles above could not tell apart from a
                // good seam.
                ASSERT_EQ(shot.pixel(x, 50), 0xFF808080) << scale << " " << x;
            }
        }
    }
}

TEST_F(Drawing, ABackdropIsNotDrawnUnderAWholeFloorOfTiles) {
    constexpr int COLUMNS = 5;
    for (const int missingTile : {-1, 0, 4, 7}) {
        clear();
        add("flag", 400, 240, 100);
        for (int tile = 0; tile < 2 * COLUMNS; ++tile) {
            const int row = tile / COLUMNS;
            add("brown", 80 + tile % COLUMNS * 160, 240 + row * 160, 20).visible = tile != missingTile;
        }
        const SpriteBatch built = batch();
        // The tiles are 160 wide and fill two rows, 160 to 320 and 320 to 480. A whole upper row
        // ends the backdrop's first quad at 160, even if tile 7 is missing below it; a gap in the
        // upper row leaves that quad reaching 480. The count of black pixels then proves that the
        // backdrop still shows through the gap.
        EXPECT_EQ(built.quadsOf(built.runs()[0])[0].bottom, missingTile < 0 || missingTile >= COLUMNS ? 160 : 480)
            << missingTile;
        EXPECT_EQ(std::ranges::count(picture().pixels(), BLACK), 0) << missingTile;
    }
}

TEST_F(Drawing, WhatOpaquePixelsAboveHideWhollyIsLeftOut) {
    // The flag covers each.x - 4 up to each.x + 4. At 50 the red half of "half" spans 40 to 56 and
    // hides it; at 70 that half ends at 74, exactly where the flag ends, and this does not count
    // as hidden. The case at 90 differs from the one at 50 in its filtering alone. The glass is
    // described as opaque but its pixels are not, so it hides nothing.
    const struct {
        double x;
        std::function<void()> cover;
        bool leftOut;
    } cases[] = {
        {10, [&] { add("brown", 10, 10, 2); }, true},
        {30, [&] { add("brown", 26, 10), add("brown", 34, 10); }, true},
        {50, [&] { add("half", 56, 10, 4); }, true},
        {70, [&] { add("half", 74, 10, 4); }, false},
        {90, [&] { add("half", 96, 10, 4, Filtering::Linear); }, false},
        {110, [&] { add("half", 116, 10, 4).scaleX = -4; }, false},
        {130, [&] { add("half", 124, 10, 4).scaleX = -4; }, true},
        {150, [&] { add("glass", 150, 10, 2); }, false},
        {170, [&] { add("brown", 170, 10, 2).alpha = 0.5; }, false},
        {190, [&] { add("brown", 190, 10, 2).setColor(0.5, 3, 1); }, true},
    };
    for (const auto& each : cases) {
        clear();
        // The red multiplier of 2 makes the flag take two quads, so leaving it out lowers the
        // count by 2.
        add("flag", each.x, 10).setColor(2, 1, 1);
        each.cover();
        SpriteBatch everything;
        everything.build(render(), 800, 480, SpriteBatch::Hidden::Drawn);
        const auto quads = [](const SpriteBatch& built) {
            std::size_t count = 0;
            for (const QuadRun& run : built.runs()) {
                count += run.count;
            }
            return count;
        };
        EXPECT_EQ(quads(everything) - quads(batch()), each.leftOut ? 2 : 0) << each.x;
    }
}

TEST_F(Drawing, AKeptPictureIsARunOfItsOwnThatHidesWhatIsUnderIt) {
    add("brown", 10, 10);
    SpriteBatch built;
    built.build(render(), 800, 480, SpriteBatch::Hidden::LeftOut, SpriteBatch::Under::KeptPicture);
    ASSERT_EQ(built.runs().size(), 2);
    const QuadRun& picture = built.runs()[0];
    EXPECT_EQ(picture.source, QuadRun::Source::KeptPicture);
    EXPECT_EQ(picture.atlas, nullptr);
    EXPECT_FALSE(picture.blended);
    ASSERT_EQ(picture.count, 1);
    const Quad& whole = built.quadsOf(picture)[0];
    EXPECT_EQ(std::tuple(whole.left, whole.top, whole.right, whole.bottom), std::tuple(0, 0, 800, 480));
    EXPECT_TRUE(built.coversStage());
    EXPECT_EQ(built.runs()[1].source, QuadRun::Source::Atlas);

    // Drawn with no picture to copy, the scene shows only its own sprites, and reads no atlas for the picture's run.
    PixelBuffer shot(800, 480, false);
    Rasteriser().draw(built, DisplayLayer(), {shot.pixels().data(), shot.width(), shot.height(), shot.width()});
    EXPECT_EQ(shot.pixel(10, 10), BROWN);

    // Covers 0 to 800 and -160 to 640, so the first sprite disappears from the batch together with
    // the picture.
    add("brown", 400, 240, 100);
    built.build(render(), 800, 480, SpriteBatch::Hidden::LeftOut, SpriteBatch::Under::KeptPicture);
    ASSERT_EQ(built.runs().size(), 1) << "an opaque sprite over the whole stage hides the picture";
    EXPECT_EQ(built.runs()[0].source, QuadRun::Source::Atlas);
}

TEST_F(Drawing, TheDisplayListDrawsAboveTheScene) {
    add("flag", 10, 10);
    platform().stage().adopt(box({0, 0, 20, 20}, 0x00FF00)).alpha = 0.5;
    EXPECT_THAT(picture().pixel(8, 10), IsColor(0xFF7F8000));
}

TEST_F(Drawing, LargeOpaqueRunsGoUnblendedAndNothingElseSplitsADrawCall) {
    add("glass", 50, 50);
    add("brown", 400, 240, 100);
    for (int i = 0; i < 20; ++i) {
        add("half", i * 10, 10).setColor(2, 2, 2);
        add("brown", i * 10, 20);
        // Lies wholly left of the stage, so its other filtering must not start a new run.
        add("flag", -50, 20, 1, Filtering::Linear);
    }
    const SpriteBatch built = batch();
    ASSERT_EQ(built.runs().size(), 2);
    EXPECT_FALSE(built.runs()[0].blended);
    // Each brightened half takes two quads and each brown one: 20 * 2 + 20 = 60. The glass is
    // hidden by the large brown sprite, which is the first run.
    EXPECT_EQ(built.runs()[1].count, 60);
}

} // namespace
} // namespace pelvorn
