#pragma once

#include "bake/Image.h"

struct lua_State;

namespace pelvorn::bake {

/// Defines the globals `canvas`, `svg` and `textPath`, and `Canvas`, the table of methods that the library extends.
void openCanvas(lua_State* lua);

void pushCanvas(lua_State* lua, Image image);
Image& checkCanvas(lua_State* lua, int argument);

/// Calls `function`, turning an exception into a Lua error, which names the source's line.
int callGuarded(lua_State* lua, int (*function)(lua_State*));

template <int (*function)(lua_State*)>
int guarded(lua_State* lua) {
    return callGuarded(lua, function);
}

} // namespace pelvorn::bake
