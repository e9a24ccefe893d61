/*
 * Draws tiny pictures, often a single row, and compares every resulting pixel with a value worked
 * out by hand. `row` and `pixelsOf` convert between pictures and plain lists. Values are ARGB with
 * colour not multiplied by alpha, so a half-covered blue pixel reads 0x800000FF. Coordinates that
 * are huge, negative or not numbers are mixed in, as drawing has to clip them rather than fail.
 */
#include "platform/stage/PixelBuffer.h"
#include "platform/stage/Pictures.h"
#include "platform/stage/Png.h"

namespace pelvorn {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;

std::vector<Pixel> pixelsOf(const PixelBuffer& picture) {
    return {picture.pixels().begin(), picture.pixels().end()};
}

PixelBuffer row(const std::vector<Pixel>& pixels) {
    PixelBuffer picture(static_cast<int>(pixels.size()), 1);
    std::ranges::copy(pixels, picture.pixels().begin());
    return picture;
}

TEST(PixelBuffer, FillAndCopyReplacePixelsAndStayInsideBothPictures) {
    PixelBuffer target(4, 1, false);
    target.fillRect({3, -5, 1e300, 50}, 0x11);
    // The offset of -1.5 acts as -1, so the 1 falls off the left edge. The source pixels have
    // alpha 0 and still replace what was there, and the opaque target makes them 0xFF.
    target.copyPixels(row({1, 2, 3}), {0, 0, 99, 99}, {-1.5, 0});
    EXPECT_THAT(pixelsOf(target), ElementsAre(0xFF000002, 0xFF000003, 0xFF000000, 0xFF000011));

    PixelBuffer own = row({1, 2, 3, 4});
    // Source and target overlap. A plain copy from left to right would spread the first pixel and
    // give 1, 1, 1, 1.
    own.copyPixels(own, own.rect(), {1, 0});
    own.copyPixels(own, own.rect(), {1e300, -1e300});
    EXPECT_THAT(pixelsOf(own), ElementsAre(1, 1, 2, 3));
}

TEST(PixelBuffer, SmoothingBlendsNeighboursWithoutDarkFringes) {
    const PixelBuffer source = row({0xFFFF0000, 0});
    PixelBuffer sharp(4, 1);
    PixelBuffer smooth(4, 1);
    sharp.draw(source, Matrix().scale(2, 1));
    smooth.draw(source, Matrix().scale(2, 1), Sampling::Smooth);
    EXPECT_THAT(pixelsOf(sharp), ElementsAre(0xFFFF0000, 0xFFFF0000, 0, 0));
    // The second pixel's centre falls at 0.75 in the source, a quarter of the way from the red
    // centre at 0.5 to the clear one at 1.5, hence 75% alpha or 0xBF. Red stays at 0xFF because
    // the clear pixel's black carries no weight.
    EXPECT_THAT(pixelsOf(smooth), ElementsAre(0xFFFF0000, IsColor(0xBFFF0000), IsColor(0x40FF0000), 0));
}

TEST(PixelBuffer, TheBestReductionKeepsALineThatSmoothingMisses) {
    PixelBuffer source(4, 4, false);
    source.fillRect({0, 0, 1, 4}, 0xFFFFFF);
    PixelBuffer small(1, 1);
    small.draw(source, Matrix().scale(0.25, 0.25), Sampling::Best);
    // 4 white pixels of 16 make a quarter of 255, about 0x40. Blending just the four pixels around
    // the middle would find black.
    EXPECT_THAT(small.pixel(0, 0), IsColor(0xFF404040));
}

TEST(PixelBuffer, DrawsAnObjectThroughTheMatrixInPlaceOfItsOwn) {
    DisplayContainer clip;
    clip.setPosition(500, 500);
    clip.adopt(box({0, 0, 1.5, 1}, 0x0000FF)).x = 1;
    clip.adopt(box({0, 0, 4, 1})).visible = false;
    PixelBuffer target(1, 4);
    // The turn and shift take (x, y) to (1 - y, x). The visible box, from 1 to 2.5 in x, thus
    // fills the second row and half of the third. The clip's own position of 500 plays no part.
    target.draw(clip, Matrix().rotate(90 * RADIANS_PER_DEGREE).translate(1, 0));
    EXPECT_THAT(pixelsOf(target), ElementsAre(0, 0xFF0000FF, IsColor(0x800000FF), 0));
}

TEST(PixelBuffer, SenselessMatricesDrawNothing) {
    const PixelBuffer source(2, 2, false);
    const auto shape = box({0, 0, 2, 2});
    for (const double scale : {0.0, double{NAN}, double{INFINITY}}) {
        PixelBuffer target(2, 2);
        target.draw(source, Matrix().scale(scale, 1), Sampling::Best);
        target.draw(*shape, Matrix().scale(scale, 1));
        EXPECT_THAT(pixelsOf(target), Each(0)) << scale;
    }
}

TEST(Png, RoundTripsAndRefusesEveryTruncation) {
    const PixelBuffer picture = row({0xFF102030, 0x80FFEEDD, 0});
    const Bytes file = encodePng(picture);
    EXPECT_THAT(pixelsOf(*decodePng(file)), ElementsAreArray(pixelsOf(picture)));
    // The closing PNG chunk is a length, a type and a checksum of 4 bytes each. A file cut within
    // it already has its whole image, so those sizes are not tried.
    constexpr std::size_t END_CHUNK = 12;
    for (std::size_t size = 0; size < file.size() - END_CHUNK; ++size) {
        EXPECT_EQ(decodePng(std::span(file).first(size)), nullptr) << size;
    }
}

} // namespace
} // namespace pelvorn
