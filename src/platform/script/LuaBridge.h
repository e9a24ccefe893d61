#pragma once

#include "platform/script/LuaState.h"

namespace pelvorn {

/// Prepares a fresh state for `pushValue` and `readValue`.
void openBridge(lua_State* lua);

/// The values on the stack from `first` to the top.
ValueList readValues(lua_State* lua, int first);

} // namespace pelvorn
