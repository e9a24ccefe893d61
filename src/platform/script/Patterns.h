#pragma once

struct lua_State;

namespace pelvorn {

/// Puts in place of `string.find`, `match`, `gmatch` and `gsub` a matcher that behaves as Lua's own and charges the
/// script for every step that it takes, so that a search that runs away is stopped and any other runs to its end.
void openCountedPatterns(lua_State* lua);

} // namespace pelvorn
