/*
 * Writes a number into a fixed buffer, then spells it with sprites that `build` made beforehand.
 * Each glyph's advance is added twice, once to reach its centre and once to reach its far edge,
 * and where the last one ends is the row's width. Fonts are cached by prefix, so textures are
 * looked up only at a font's first use.
 */
#include "game/components/gui/base/GlyphRow.h"

#include "game/components/gui/base/GuiScene.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace pelvorn {

namespace {

constexpr std::int64_t LEAST = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t MOST = std::numeric_limits<std::uint32_t>::max();
constexpr double FIRST_PLACE_ROOM = 2.5;

/// From the edge of a glyph's place in the row to its centre.
double advanceOf(char character, int width, const GlyphStyle& style) {
    // A glyph 25 wide with a spacing of 3 gives 12.5 - 3 = 9.5, cut to 9 under `wholeAdvance`, so
    // the row grows by 18.
    double advance = width * 0.5;
    if (character != GlyphFont::COIN) {
        advance -= character == '1' ? style.spacingOne : style.spacing;
    }
    if (character == GlyphFont::FIRST_PLACE) {
        advance *= FIRST_PLACE_ROOM;
    }
    return style.wholeAdvance ? std::trunc(advance) : advance;
}

} // namespace

GlyphText::GlyphText(std::int64_t number, char before, char after) {
    char* end = characters_.data();
    if (before) {
        *end++ = before;
    }
    // The last place is kept free for `after`. The tightest case just fits: `before` and the 11
    // characters of -2147483648 fill 12 of the 13 places.
    end = std::to_chars(end, &characters_.back(), std::clamp(number, LEAST, MOST)).ptr;
    if (after) {
        *end++ = after;
    }
    length_ = end - characters_.data();
}

void GlyphRow::build(GuiScene& scene, SceneNode& node, const GlyphStyle& style) {
    node_ = &node;
    sprites_.resize(GlyphText::LONGEST);
    std::ranges::generate(sprites_, [&] { return scene.createSprite("", 0, 0, node_); });
    font(style.font);
}

const GlyphFont& GlyphRow::font(std::string_view prefix) {
    const auto known = std::ranges::find(fonts_, prefix, &GlyphFont::prefix);
    // The reference holds only until another font is added, since the vector may then move its
    // entries.
    return known != fonts_.end() ? *known : fonts_.emplace_back(prefix);
}

double GlyphRow::draw(const GlyphText& text, const GlyphStyle& style) {
    const GlyphFont& glyphs = font(style.font);
    const std::string_view characters = text.view();
    double x = 0;
    for (std::size_t i = 0; i < sprites_.size(); ++i) {
        SceneSprite& sprite = *sprites_[i];
        sprite.visible = i < characters.size();
        if (sprite.visible) {
            sprite.setTexture(glyphs.glyph(characters[i]));
            // A character without a texture takes no room.
            const double advance = sprite.texture() ? advanceOf(characters[i], sprite.textureWidth(), style) : 0;
            sprite.x = x + advance;
            x = sprite.x + advance;
        }
    }
    return x;
}

void GlyphRow::drawCentred(const GlyphText& text, const GlyphStyle& style, double centreX) {
    // The row starts at x = 0, so a width of 60 centred on 100 puts the node at 70.
    node_->x = centreX - draw(text, style) / 2;
}

} // namespace pelvorn
