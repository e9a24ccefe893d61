#pragma once

#include <cstdint>

namespace pelvorn {

enum class TextAlign { Left, Center, Right };

/// The look of a whole text field. Colours are 0xRRGGBB.
struct TextStyle {
    /// Of all text that no font tag colours.
    std::uint32_t textColor = 0;
    double fontSize = 12;
    bool bold = false;
    TextAlign align = TextAlign::Left;
    bool background = false;
    std::uint32_t backgroundColor = 0xFFFFFF;
    /// Enter breaks the line of an input field.
    bool multiline = false;
    bool wordWrap = false;
    /// The field takes the size of its text, keeping its top left corner; with `wordWrap`, only the height.
    bool autoSize = false;
    /// Runs of white space in HTML collapse to one blank.
    bool condenseWhite = false;

    bool operator==(const TextStyle&) const = default;
};

} // namespace pelvorn
