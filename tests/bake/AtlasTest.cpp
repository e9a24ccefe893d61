/*
 * Packs small made-up sprites with packAtlas and checks both halves of the result: the pixels of
 * the picture and the XML description that says where each sprite lies. The tests look up a
 * sprite's rectangle in the description and cut that part out of the picture, so the two have to
 * agree.
 */
#include "bake/Atlas.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace pelvorn::bake {
namespace {

constexpr Pixel RED{255, 0, 0, 255};

Image filled(int width, int height, Pixel pixel) {
    Image image(width, height);
    image.fill({0, 0, width, height}, pixel);
    return image;
}

// A missing attribute or sprite reads as 0 in pugixml, so a sprite without a frame gives an empty
// Rect instead of an error.
Rect rectOf(const Atlas& atlas, const std::string& name, bool frame = false) {
    pugi::xml_document xml;
    EXPECT_TRUE(xml.load_string(atlas.description.c_str()));
    const pugi::xml_node node = xml.document_element().find_child_by_attribute("name", name.c_str());
    const auto number = [&](const char* plain, const char* framed) {
        return node.attribute(frame ? framed : plain).as_int();
    };
    return {number("x", "frameX"), number("y", "frameY"), number("width", "frameWidth"),
            number("height", "frameHeight")};
}

TEST(Atlas, EachSpriteIsSurroundedByItsOwnEdge) {
    std::vector<Sprite> sprites;
    for (int i = 1; i <= 60; ++i) {
        // The red channel is the sprite's number, so no two sprites share a colour and a
        // neighbour's pixel in the wrong place shows up.
        const Pixel colour{static_cast<std::uint8_t>(i), 9, 9, 255};
        sprites.push_back({std::to_string(i), filled(2 + i * 37 % 50, 2 + i * 13 % 31, colour)});
    }
    const Atlas atlas = packAtlas(sprites);
    for (const Sprite& sprite : sprites) {
        const Rect rect = rectOf(atlas, sprite.name);
        ASSERT_EQ(atlas.picture.cropped(rect), sprite.image);
        // The padding may be cut short where a sprite lies at the picture's border, so the area
        // compared is clamped to the picture on all four sides.
        const int left = std::max(0, rect.x - Atlas::PADDING);
        const int top = std::max(0, rect.y - Atlas::PADDING);
        const int width = std::min(atlas.picture.width(), rect.right() + Atlas::PADDING) - left;
        const int height = std::min(atlas.picture.height(), rect.bottom() + Atlas::PADDING) - top;
        EXPECT_EQ(atlas.picture.cropped({left, top, width, height}), filled(width, height, sprite.image.get(0, 0)));
    }
}

TEST(Atlas, TakesTheSmallestPowerOfTwoSize) {
    const struct {
        // For example, 100 x 9 needs 128 x 16, and four of 30 x 30 leave 4 pixels each way in 64 x
        // 64. One sprite of exactly 2048 x 2048 must fit without room for padding.
        int count, width, height, area;
    } cases[] = {{1, 2, 2, 2 * 2}, {1, 100, 9, 128 * 16}, {4, 30, 30, 64 * 64}, {1, 2048, 2048, 2048 * 2048}};
    for (const auto& [count, width, height, area] : cases) {
        // The false turns trimming off; these images are fully transparent and would otherwise
        // shrink.
        const Image picture = packAtlas(std::vector(count, Sprite{"a", Image(width, height), false})).picture;
        EXPECT_EQ(picture.width() * picture.height(), area) << count << " of " << width << " x " << height;
    }
}

TEST(Atlas, TrimmingKeepsTheFrame) {
    Image image(40, 20);
    image.fill({3, 5, 30, 7}, RED);
    const Atlas atlas = packAtlas({{"trimmed", image}, {"whole", image, false}, {"empty", Image(8, 8)}});

    EXPECT_EQ(atlas.picture.cropped(rectOf(atlas, "trimmed")), filled(30, 7, RED));
    // The frame is given relative to the trimmed picture. As 3 columns and 5 rows were cut away,
    // the full 40 x 20 image begins at -3, -5.
    EXPECT_EQ(rectOf(atlas, "trimmed", true), (Rect{-3, -5, 40, 20}));
    EXPECT_EQ(rectOf(atlas, "whole").width, 40);
    // Nothing was trimmed, so the description carries no frame.
    EXPECT_EQ(rectOf(atlas, "whole", true), Rect{});
    EXPECT_EQ(rectOf(atlas, "empty", true), (Rect{0, 0, 8, 8}));
}

TEST(Atlas, SaysWhereEachSpriteIsWhollyOpaque) {
    constexpr Pixel GLASS{255, 0, 0, 128};
    Image band = filled(10, 6, GLASS);
    band.fill({0, 1, 10, 4}, RED);
    Image corner = filled(12, 12, GLASS);
    corner.fill({4, 3, 8, 9}, RED);
    // This hole splits the opaque 8 x 9 area. To its right remain 5 x 9 = 45 pixels, while above
    // or below it there are only 8 x 4 = 32.
    corner.put(6, 7, GLASS);
    Image framed(20, 20);
    framed.fill({5, 6, 4, 3}, RED);
    const Atlas atlas =
        packAtlas({{"band", band}, {"corner", corner}, {"framed", framed}, {"glass", filled(5, 5, GLASS)}});

    pugi::xml_document xml;
    ASSERT_TRUE(xml.load_string(atlas.description.c_str()));
    const auto opaqueOf = [&](const char* name) {
        const pugi::xml_node node = xml.document_element().find_child_by_attribute("name", name);
        return Rect{node.attribute("opaqueX").as_int(), node.attribute("opaqueY").as_int(),
                    node.attribute("opaqueWidth").as_int(), node.attribute("opaqueHeight").as_int()};
    };
    EXPECT_EQ(opaqueOf("band"), (Rect{0, 1, 10, 4}));
    EXPECT_EQ(opaqueOf("corner"), (Rect{7, 3, 5, 9})) << "the largest of the opaque rectangles";
    // Trimming moves the origin to 5, 6, so the opaque part starts at 0, 0.
    EXPECT_EQ(opaqueOf("framed"), (Rect{0, 0, 4, 3})) << "within the trimmed picture";
    EXPECT_EQ(opaqueOf("glass"), Rect{});
}

TEST(Atlas, TransparentPixelsCarryTheirNeighboursColourThroughPng) {
    Image image(4, 4);
    image.put(1, 1, RED);
    const Image picture = Image::fromPng(packAtlas({{"dot", image, false}}).picture.toPng());
    EXPECT_EQ(picture.get(1, 1), RED);
    // The pixel next to the dot stays invisible but takes on its red, so that smooth scaling does
    // not blend in another colour at the edge. The trip through PNG must not drop the colour of a
    // pixel with alpha 0.
    EXPECT_EQ(picture.get(2, 2), (Pixel{255, 0, 0, 0}));
}

} // namespace
} // namespace pelvorn::bake
