#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pelvorn {

/// The Lua source of a script as the archive stores it: "</P>" ends a line, other tags are dropped, and each line is
/// XML text behind its indentation. Nothing when a line is not well-formed.
std::optional<std::string> decodeStoredScript(std::string_view stored);

} // namespace pelvorn
