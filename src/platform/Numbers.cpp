/*
 * Converts between text and doubles with `std::from_chars` and fmt, which both ignore the C
 * locale, so the decimal mark is a point whatever the user's language.
 */
#include "platform/Numbers.h"

#include <charconv>

#include <fmt/format.h>

namespace pelvorn {

std::optional<double> parseNumber(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const auto first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(first, text.find_last_not_of(BLANKS) - first + 1);

    auto format = std::chars_format::general;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
        format = std::chars_format::hex;
    } else if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    double value = 0;
    const char* const end = text.data() + text.size();
    // `from_chars` reads neither a plus sign nor a "0x", which is why both are cut off above. It
    // may also stop early: "12px" gives 12 with `stop` at the p, and the comparison with `end`
    // turns that into nothing.
    const auto [stop, error] = std::from_chars(text.data(), end, value, format);
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

std::string formatNumber(double value) {
    return fmt::format("{}", value);
}

} // namespace pelvorn
