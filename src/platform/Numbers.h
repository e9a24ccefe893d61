#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace pelvorn {

/// The one way from a real to an integer: cut towards zero, limited to the type's range, and 0 for NaN.
template <std::integral Integer = int>
constexpr Integer toInt(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    if (value <= static_cast<double>(Limits::min())) {
        return Limits::min();
    }
    return value == value ? static_cast<Integer>(value) : 0;
}

/// The whole text as a decimal or "0x" number, blanks around it aside; nothing when it is not one.
std::optional<double> parseNumber(std::string_view text);

/// The shortest text that reads back as the same number; whole numbers have no fraction.
std::string formatNumber(double value);

} // namespace pelvorn
