#pragma once

#include <string>
#include <string_view>

namespace pelvorn {

/// Every byte that belongs to no sound sequence gives the replacement character, and so does an encoded surrogate.
std::u32string decodeUtf8(std::string_view text);
/// A code that is no character, such as a surrogate, gives the replacement character.
std::string encodeUtf8(std::u32string_view text);
/// The text as one line that a terminal shows as it stands: each control becomes a blank, and each byte that is not
/// UTF-8 the replacement character.
std::string asOneLine(std::string_view text);

} // namespace pelvorn
