#pragma once

#include <cstdint>
#include <vector>

namespace pelvorn {

/// One character's picture.
struct Glyph {
    /// From the pen on the baseline to the picture's top left corner, in pixels.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    /// Row by row, 255 where the ink covers a whole pixel.
    std::vector<std::uint8_t> coverage;
};

/// The typeface of text fields. Measures are fractions of the font size, so a layout holds at every scale.
class Font {
public:
    virtual ~Font() = default;

    virtual double ascent() = 0;
    virtual double lineHeight() = 0;
    virtual double advance(char32_t character, bool bold) = 0;
    /// `size` is in pixels. The glyph is valid until the next call.
    virtual const Glyph& glyph(char32_t character, int size, bool bold) = 0;
};

} // namespace pelvorn
