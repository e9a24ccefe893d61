#pragma once

#include "bake/Image.h"

#include <string>
#include <string_view>

namespace pelvorn::bake {

/// Draws SVG elements, whose unit is one pixel. Throws when they are malformed.
Image renderSvg(int width, int height, std::string_view elements);

struct TextStyle {
    /// A Pango description without a size, such as "Noto Sans Bold".
    std::string font = "Noto Sans Bold";
    /// The em, in pixels.
    double size = 16;
    /// Chooses the regional forms of shared characters.
    std::string language = "en";
    /// From one baseline to the next, in ems.
    double leading = 1.25;
    /// Lines longer than this many pixels break where the language lets a line break; 0 breaks only at "\n".
    double wrapWidth = 0;
};

/// Shaped text as SVG path data, and the box around its ink.
struct TextOutline {
    std::string path;
    double x = 0, y = 0, width = 0, height = 0;
    int lines = 0;
};

/// Each line is centred on x = 0, and the first stands on y = 0. Throws when no font has one of the characters.
TextOutline outlineText(const std::string& text, const TextStyle& style);

} // namespace pelvorn::bake
