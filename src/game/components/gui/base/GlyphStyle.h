#pragma once

#include <string_view>

namespace pelvorn {

/// How a row of glyphs is set.
struct GlyphStyle {
    /// What the texture identifiers of the font's glyphs begin with.
    std::string_view font;
    /// Taken off each side of a glyph, and of the narrow "1".
    double spacing = 0;
    double spacingOne = 0;
    /// Keeps small digits on whole units.
    bool wholeAdvance = false;
};

namespace glyph_styles {

constexpr std::string_view SMALL_YELLOW = "gui_atlas_junegull_36_yellow_";

constexpr GlyphStyle HUD_KILLS{.font = "gui_atlas_junegull_80_", .spacing = 0, .spacingOne = 10};
constexpr GlyphStyle RECORD{.font = "gui_atlas_junegull_80_yellow_", .spacing = 0, .spacingOne = 10};
constexpr GlyphStyle HUD_COINS{.font = SMALL_YELLOW, .spacing = 3, .spacingOne = 5, .wholeAdvance = true};
constexpr GlyphStyle RUN_KILLS{.font = "gui_atlas_junegull_120_", .spacing = 0, .spacingOne = 10};
constexpr GlyphStyle GAIN{.font = SMALL_YELLOW, .spacing = 4, .spacingOne = 8};
constexpr GlyphStyle TOP_SCORE{.font = "gui_atlas_junegull_24_", .spacing = 4, .spacingOne = 8};
constexpr GlyphStyle MENU_COINS{
    .font = "gui_atlas_junegull_60_yellow_", .spacing = 1, .spacingOne = 8, .wholeAdvance = true};
constexpr GlyphStyle PRICE{.font = SMALL_YELLOW, .spacing = 4, .spacingOne = 8, .wholeAdvance = true};

} // namespace glyph_styles

} // namespace pelvorn
