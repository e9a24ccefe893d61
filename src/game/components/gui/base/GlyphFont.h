#pragma once

#include <array>
#include <string>
#include <string_view>

namespace pelvorn {

struct Texture;

/// The textures of one bitmap font, looked up once: the digits, "-", "+" and the two signs below.
class GlyphFont {
public:
    /// Stands for the "#1" before a top score.
    static constexpr char FIRST_PLACE = '#';
    /// Stands for the coin before a price.
    static constexpr char COIN = '$';

    explicit GlyphFont(std::string_view prefix);

    std::string_view prefix() const { return prefix_; }
    /// Null for a character that the font lacks.
    Texture* glyph(char character) const;

private:
    static constexpr std::string_view CHARACTERS = "0123456789-+#$";

    std::string prefix_;
    std::array<Texture*, CHARACTERS.size()> glyphs_{};
};

} // namespace pelvorn
