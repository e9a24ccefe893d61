#pragma once

#include <string>
#include <string_view>

namespace pelvorn {

/// Every byte that belongs to no sound sequence gives the replacement character.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

} // namespace pelvorn
