/*
 * Builds small display trees on a real stage and checks what listeners hear, what bounds and hit
 * tests answer, and which pixels appear. The fixture supplies the platform. Most pixels are read
 * from a screenshot, while the layer test asks a `DisplayLayer` for its own picture and for the
 * part it painted again. Cursors and the opening of addresses are checked through their return
 * values and exceptions.
 */
#include "platform/stage/Bitmap.h"
#include "platform/stage/DisplayLayer.h"
#include "platform/stage/FrameClip.h"
#include "platform/stage/FrameRateOverlay.h"
#include "platform/stage/Pictures.h"
#include "platform/stage/Screenshot.h"
#include "platform/stage/Stage.h"
#include "support/TestPlatform.h"

namespace pelvorn {
namespace {

struct DisplayList : testing::Test, TestPlatform {
    Stage& stage = platform().stage();

    // Takes a new screenshot at each call, so two calls around a change show its effect.
    Pixel shownAt(int x, int y) { return screenshot({}, stage).pixel(x, y); }
};

TEST_F(DisplayList, ABranchHearsOnceThatItJoinsAndLeavesTheStage) {
    std::string heard;
    DisplayContainer leaf;
    DisplayContainer elsewhere;
    auto branch = std::make_unique<DisplayContainer>();
    // `leaf` hears of the stage although it is a grandchild, and `stage()` must already answer
    // when it does.
    const auto added = leaf.onAddedToStage.connect([&] { heard += leaf.stage() ? "+" : "?"; });
    const auto removed = leaf.onRemovedFromStage.connect([&] {
        heard += "-";
        // Changes the tree from within the signal, while `branch` is being destroyed. That must
        // not lead to a second "-" or to a parent that is gone.
        leaf.removeFromParent();
    });

    branch->addChild(leaf);
    stage.addChild(*branch);
    stage.addChild(elsewhere);
    // A move from one place on the stage to another is neither a leaving nor a joining, so nothing
    // is heard.
    elsewhere.addChild(*branch);
    EXPECT_EQ(heard, "+");
    // `elsewhere` is by now an ancestor of `leaf`, so this would close a circle.
    EXPECT_THROW(leaf.addChild(elsewhere), std::invalid_argument);

    branch.reset();
    EXPECT_EQ(heard, "+-");
    EXPECT_EQ(leaf.parent(), nullptr);
    EXPECT_EQ(elsewhere.numChildren(), 0);
}

TEST_F(DisplayList, BoundsFollowChildrenAndFrames) {
    FrameClip clip;
    clip.addFrame(box({-5, 0, 10, 4}));
    clip.addFrame(box({0, 0, 30, 2}));
    clip.adopt(box({0, 0, 1, 1})).setPosition(0, -6);
    clip.scaleX = -2;
    // The first frame spans -5 to 5 and 0 to 4, and the adopted box adds -6 to -5 above it. Bounds
    // are in the clip's own coordinates, before its scale; `width` includes it: 10 * 2 = 20,
    // without the sign.
    EXPECT_EQ(clip.bounds(), (Rectangle{-5, -6, 10, 10}));
    EXPECT_EQ(clip.width(), 20);

    clip.gotoAndStop(99);
    // Frames count from 1, and a number past the end means the last one. The adopted box stays
    // while the frames change.
    EXPECT_EQ(clip.currentFrame(), 2);
    EXPECT_EQ(clip.bounds(), (Rectangle{0, -6, 30, 8}));
}

TEST_F(DisplayList, ShapesFillAndOutline) {
    Shape& shape = stage.adopt(std::make_unique<Shape>());
    shape.fillCircle({20, 20}, 10, {0xFF0000, 0.5});
    shape.strokeCircle({60, 20}, 10, 4, {0x00FF00});
    shape.strokePolygon(cornersOf({100, 10, 20, 20}), 2, {0x0000FF});
    const PixelBuffer picture = screenshot({}, stage);
    EXPECT_THAT(picture.pixel(20, 20), IsColor(0xFF800000));
    EXPECT_EQ(picture.pixel(70, 20), 0xFF00FF00);
    // The outline is 2 wide and centred on the edge, so it reaches one pixel outside the corner at
    // (100, 10).
    EXPECT_EQ(picture.pixel(99, 9), 0xFF0000FF);
    // The gap between the circles, the hole of the ring, and the inside of the outlined square.
    for (const int x : {35, 60, 110}) {
        EXPECT_EQ(picture.pixel(x, 20), 0xFF000000) << x;
    }
    EXPECT_TRUE(shape.covers({20, 28}));
    // (11, 11) lies within the circle's bounding box but about 12.7 from its centre, beyond the
    // radius of 10.
    EXPECT_FALSE(shape.covers({11, 11}));
}

TEST_F(DisplayList, ALockedPictureShowsItsChangesOnlyOnceUnlocked) {
    const auto picture = std::make_shared<PixelBuffer>(1, 1, false, 0xFF0000);
    stage.adopt(std::make_unique<Bitmap>(picture));
    picture->lock();
    picture->fillRect(picture->rect(), 0x00FF00);
    EXPECT_EQ(shownAt(0, 0), 0xFFFF0000);
    picture->unlock();
    EXPECT_EQ(shownAt(0, 0), 0xFF00FF00);
    picture->dispose();
    EXPECT_EQ(shownAt(0, 0), 0xFF000000);
}

TEST_F(DisplayList, TheLayerRepaintsOnlyWhatChanged) {
    DisplayLayer layer;
    // Lies below the visible part of the stage, so the layer has nothing to paint.
    stage.adopt(std::make_unique<DisplayContainer>()).adopt(box({0, 610, 800, 240}));
    EXPECT_FALSE(layer.update(stage));
    EXPECT_TRUE(layer.area().isEmpty());

    Shape& backdrop = stage.adopt(box({100, 100, 200, 200}, 0x0000FF));
    Bitmap& spinner = stage.adopt(std::make_unique<Bitmap>(std::make_shared<PixelBuffer>(4, 4, false)));
    spinner.setPosition(110, 110);
    EXPECT_TRUE(layer.update(stage));
    EXPECT_FALSE(layer.update(stage));

    spinner.pixelBuffer = std::make_shared<PixelBuffer>(2, 2, false, 0xFF0000);
    EXPECT_TRUE(layer.update(stage));
    // Counted from the layer's corner at (100, 100), with the right and bottom edges excluded. The
    // area is that of the old 4 by 4 picture, since the pixels the smaller one uncovers need
    // painting too.
    EXPECT_EQ(layer.repainted(), (PixelArea{10, 10, 14, 14}));
    EXPECT_EQ(layer.picture().pixel(11, 11), 0xFFFF0000);
    EXPECT_EQ(layer.picture().pixel(13, 13), 0xFF0000FF);

    backdrop.alpha = 0;
    spinner.visible = false;
    EXPECT_TRUE(layer.update(stage));
    EXPECT_TRUE(layer.area().isEmpty());
}

TEST_F(DisplayList, TheFrameRateOverlayShowsOnRequest) {
    FrameRateOverlay overlay;
    overlay.attach(stage, stage);
    EXPECT_EQ(stage.numChildren(), 0);
    overlay.show();
    step(61);
    // The stage was empty before, so child 0 is the overlay's text. The cast throws if it is
    // anything else.
    EXPECT_THAT(dynamic_cast<TextField&>(stage.getChildAt(0)).text(), testing::StartsWith("60 fps\n"));
    overlay.hide();
    EXPECT_EQ(stage.numChildren(), 0);
}

TEST_F(DisplayList, CursorsAreChosenByNameAndAnimate) {
    Cursors& cursors = stage.cursors();
    const CursorData busy{{std::make_shared<PixelBuffer>(), std::make_shared<PixelBuffer>()}, 10, {}};
    cursors.registerCursor("busy", busy);
    cursors.setCurrent("busy");
    cursors.setCurrent("unknown");
    // The unknown name left "busy" in place. At 10 frames a second, 350 milliseconds are 3 whole
    // frames, and 3 modulo 2 gives the second picture.
    EXPECT_EQ(cursors.find(cursors.shown())->frameAt(350), busy.frames[1].get());
    cursors.unregisterCursor("busy");
    EXPECT_EQ(cursors.shown(), "arrow");
}

TEST_F(DisplayList, OnlyHttpsAndMailAddressesLeaveTheGame) {
    // Among these are a text without a scheme, which a command could take for an option, and a
    // permitted scheme followed by a line break. A space, as in the mail address below, is
    // accepted.
    for (const char* address : {"file:///etc/passwd", "--help", "http://example.org", "https://a\nb", ""}) {
        EXPECT_THROW(platform().openAddress(address), std::invalid_argument) << address;
    }
    EXPECT_NO_THROW(platform().openAddress("mailto:support@example.org?subject=A b"));
}

} // namespace
} // namespace pelvorn
