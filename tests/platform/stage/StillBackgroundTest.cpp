/*
 * Feeds one draw list to `StillBackground` frame after frame and checks how it splits the list. A
 * plan names the leading items to keep as a picture, says whether a picture stands in for them,
 * and gives the rest to draw in front. Whether an item stood still is judged against the previous
 * call, so a test needs two calls of `next` before anything is kept. What is kept must also cover
 * enough of the stage to be worth a picture.
 */
#include "platform/stage/StillBackground.h"
#include "platform/stage/PixelBuffer.h"

#include <gtest/gtest.h>

namespace pelvorn {
namespace {

constexpr int WIDTH = 800;
constexpr int HEIGHT = 480;

/// A world's back, two stage areas of it, and a sprite that may move over it.
struct StillBackgroundTest : testing::Test {
    Atlas atlas{"world", std::make_shared<const PixelBuffer>(64, 64)};
    Texture texture;
    // Both full-stage items and the small sprite share one texture. The texture is declared before
    // the list, which stores its address.
    DrawList list{whole(), whole(), {&texture, 100, 100, 50, 50, 1, 1, 1, 1}};
    StillBackground still;

    StillBackgroundTest() { describe(texture, 0); }

    /// Eight pixels square, at `x` in the atlas.
    void describe(Texture& made, int x) {
        made.atlas = &atlas;
        made.x = x;
        made.width = 8;
        made.height = 8;
    }

    DrawItem whole() const { return {&texture, WIDTH / 2.0F, HEIGHT / 2.0F, WIDTH, HEIGHT, 1, 1, 1, 1}; }

    // The spans in a plan point into `list`, so a plan is good only until the list is resized.
    StillBackground::Plan next() { return still.plan(list, WIDTH, HEIGHT); }

    static bool standsIn(const StillBackground::Plan& plan) { return plan.overPicture; }
};

TEST_F(StillBackgroundTest, KeepsWhatStoodStillAtTheBackAndStandsInForIt) {
    auto plan = next();
    EXPECT_TRUE(plan.keep.empty()) << "nothing has stood still yet";
    EXPECT_FALSE(standsIn(plan));
    EXPECT_EQ(plan.front.size(), 3U);

    // Moved before each further call, so the sprite stays out of the picture while the two items
    // behind it are kept.
    list[2].x += 0.25F;
    plan = next();
    ASSERT_EQ(plan.keep.size(), 2U);
    EXPECT_EQ(plan.keep.data(), list.data()) << "the sprites themselves, to draw";
    EXPECT_TRUE(standsIn(plan));
    EXPECT_EQ(plan.front.data(), list.data() + 2) << "the rest, to draw over the picture";
    EXPECT_EQ(plan.front.size(), 1U);

    list[2].x += 0.25F;
    plan = next();
    EXPECT_TRUE(plan.keep.empty()) << "the picture holds";
    EXPECT_TRUE(standsIn(plan));
    EXPECT_EQ(plan.front.size(), 1U);
    EXPECT_EQ(plan.front.back().x, list[2].x);
}

TEST_F(StillBackgroundTest, ShowsNoPictureOfWhatHasChangedSince) {
    next();
    // The second call keeps all three items, as nothing has moved.
    next();
    for (const auto& change : std::initializer_list<std::function<void(DrawItem&)>>{
             [](DrawItem& item) { item.alpha = 0.99F; }, [](DrawItem& item) { item.red = 2; },
             [](DrawItem& item) { item.y += 1; }, [](DrawItem& item) { item.width = -item.width; }}) {
        const DrawList before = list;
        change(list[1]);
        const auto plan = next();
        EXPECT_FALSE(standsIn(plan));
        EXPECT_TRUE(plan.keep.empty()) << "only one stage area stood still";
        EXPECT_EQ(plan.front.size(), 3U);
        list = before;
        // Putting the old values back is a change too, so this call still finds a difference and
        // the next one is the first to keep anything.
        next();
        EXPECT_EQ(next().keep.size(), 3U) << "once it stands still again";
    }
}

TEST_F(StillBackgroundTest, ATextureCountsByThePixelsThatItShows) {
    next();
    next();
    Texture same;
    describe(same, 0);
    // Another `Texture` object, but the same place in the same atlas: the picture stays valid. At
    // x = 8 it would show other pixels, as below.
    list[1].texture = &same;
    const auto plan = next();
    EXPECT_TRUE(standsIn(plan));
    EXPECT_TRUE(plan.keep.empty());

    Texture other;
    describe(other, 8);
    list[1].texture = &other;
    EXPECT_FALSE(standsIn(next()));
}

TEST_F(StillBackgroundTest, TakesInWhatStopsOnlyWhenItSavesEnough) {
    next();
    list[2].x += 1;
    ASSERT_EQ(next().keep.size(), 2U);
    // The sprite covers 2,500 pixels of the stage's 384,000.
    EXPECT_TRUE(next().keep.empty()) << "a small sprite that stopped is not worth a new picture";

    list.push_back(whole());
    list.back().alpha = 0.5F;
    next();
    const auto plan = next();
    // The new item lies in front of the small sprite. The kept part runs from the back without
    // gaps, so it takes the sprite in as well.
    EXPECT_EQ(plan.keep.size(), 4U) << "a large one is";
    EXPECT_TRUE(plan.front.empty());
}

TEST_F(StillBackgroundTest, KeepsNoPictureOfLittle) {
    // Leaves one full-stage item and the sprite, both still, which is not enough.
    list.erase(list.begin());
    next();
    const auto plan = next();
    EXPECT_TRUE(plan.keep.empty());
    EXPECT_FALSE(standsIn(plan));
}

TEST_F(StillBackgroundTest, ForgettingOrLosingAnAtlasDropsThePicture) {
    next();
    next();
    still.forget();
    EXPECT_FALSE(standsIn(next()));
    // Forgetting drops the record of the last frame along with the picture, so one call passes
    // before the items count as still again.
    EXPECT_EQ(next().keep.size(), 3U);

    // Made apart from its count, a picture frees its place at once, and the allocator is apt to give it to the next
    // (though not under the address sanitiser).
    atlas.picture.reset(new PixelBuffer(64, 64));
    next();
    next();
    // Emptied first, so the old picture is gone before the new one is allocated. A `reset` alone
    // would allocate while the old one still held its place, and the two could not share an
    // address.
    atlas.picture = nullptr;
    atlas.picture.reset(new PixelBuffer(64, 64));
    const auto plan = next();
    // Either answer will do: draw without the picture, or make it anew in this frame.
    EXPECT_TRUE(!standsIn(plan) || !plan.keep.empty()) << "the kept picture shows the atlas that is gone";
}

} // namespace
} // namespace pelvorn
