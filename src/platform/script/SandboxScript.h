#pragma once

#include <string_view>

namespace pelvorn {

/// The Lua text, built into the program, that puts safe and charged versions in place of parts of a sandboxed
/// state's library. It is run with the charging function and the costs of a switch and of a compiled byte.
std::string_view sandboxScript();

} // namespace pelvorn
