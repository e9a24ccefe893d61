#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelvorn {

/// A character with what the mark-up around it says.
struct RichCharacter {
    char32_t code = 0;
    std::optional<std::uint32_t> color = {};
    bool bold = false;
};

/// Lines end in "\n".
using RichText = std::vector<RichCharacter>;

/// "\r\n" and a lone "\r" become "\n".
std::string withLineFeeds(std::string_view text);
RichText parsePlainText(std::string_view text);
/// Any text parses: a "<" that opens no tag and an "&" that opens no reference stand for themselves.
RichText parseHtml(std::string_view html, bool condenseWhite);
/// The HTML that shows a plain text.
std::string escapeHtml(std::string_view text);

} // namespace pelvorn
