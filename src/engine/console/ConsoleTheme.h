#pragma once

#include "platform/stage/Shape.h"
#include "platform/stage/TextStyle.h"

/// The console's look: pale text on dark ink, with one warm accent.
namespace pelvorn::console_theme {

inline constexpr Ink PANEL{0x151827, 0.94};
inline constexpr Ink INPUT{0x2B3050};
inline constexpr Ink ACCENT{0xFF5452};
inline constexpr Ink SELECTION{ACCENT.color, 0.55};
inline constexpr double CORNER_RADIUS = 4;
/// The line along the lower edge.
inline constexpr double EDGE_HEIGHT = 2;
inline constexpr double INPUT_HEIGHT = 24;

inline constexpr TextStyle AREA_TEXT{.textColor = 0xD5DAF0, .fontSize = 13, .multiline = true, .wordWrap = true};
inline constexpr TextStyle INPUT_TEXT{.textColor = 0xFFFFFF, .fontSize = 14};
inline constexpr TextStyle ITEM_TEXT{.textColor = 0xFFFFFF, .fontSize = 13, .autoSize = true, .condenseWhite = true};

} // namespace pelvorn::console_theme
