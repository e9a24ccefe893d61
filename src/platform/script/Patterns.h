#pragma once

struct lua_State;

namespace pelvorn {

/// Puts in place of `string.find`, `match`, `gmatch` and `gsub` versions that answer as Lua's own and charge the
/// script for every step of their search, so that a search that runs away is stopped and any other runs to its end.
void openCountedPatterns(lua_State* lua);

} // namespace pelvorn
