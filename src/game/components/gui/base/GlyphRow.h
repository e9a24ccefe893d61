#pragma once

#include "game/components/gui/base/GlyphFont.h"
#include "game/components/gui/base/GlyphStyle.h"

#include <cstdint>
#include <vector>

namespace pelvorn {

class GuiScene;
class SceneNode;
class SceneSprite;

/// A number in decimal, with a sign of the font before and after it when given, held without the heap.
class GlyphText {
public:
    /// Every 32-bit count, signed or not, is written as it is; a number beyond them all as the nearest of them.
    explicit GlyphText(std::int64_t number, char before = 0, char after = 0);

    static constexpr std::size_t LONGEST = std::string_view("--2147483648-").size();

    std::string_view view() const { return {characters_.data(), length_}; }

private:
    std::array<char, LONGEST> characters_{};
    std::size_t length_ = 0;
};

/// Sprites under one node that spell a number from x = 0 rightwards, as many as the longest text needs. Redrawing
/// allocates nothing. To a script it is the list of its sprites.
class GlyphRow {
public:
    void build(GuiScene& scene, SceneNode& node, const GlyphStyle& style);
    /// Looks a further font up before its first use.
    const GlyphFont& font(std::string_view prefix);

    /// Shows the text and returns its width.
    double draw(const GlyphText& text, const GlyphStyle& style);
    /// Also moves the row's node so that the text is centred on `centreX`.
    void drawCentred(const GlyphText& text, const GlyphStyle& style, double centreX = 0);

    auto begin() const { return sprites_.begin(); }
    auto end() const { return sprites_.end(); }

private:
    SceneNode* node_ = nullptr;
    std::vector<SceneSprite*> sprites_;
    std::vector<GlyphFont> fonts_;
};

} // namespace pelvorn
