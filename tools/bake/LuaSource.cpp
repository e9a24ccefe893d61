/*
 * Sets up a Lua state that behaves the same on every run and runs source files in it. The
 * constructor opens the standard libraries first and then runs the REPEATABLE chunk, which removes
 * or replaces some of their functions. Files run later share that state, so globals set by one are
 * there for the next.
 */
#include "bake/LuaSource.h"

#include "bake/Files.h"

#include <lua.hpp>

#include <stdexcept>
#include <string>

namespace pelvorn::bake {

namespace {

// Lua seeds its string hashes and its sort's pivots from addresses and the time.
constexpr const char* REPEATABLE = R"lua(
package.path, package.cpath, package.loadlib = ..., "", nil
io, os, dofile, loadfile, package.loaded.io, package.loaded.os = nil
math.randomseed(1)

local next, type, quicksort = next, type, table.sort

local function keyBefore(a, b)
    local kind = type(a)
    if kind ~= type(b) then return kind < type(b) end
    if kind == "boolean" then return b and not a end
    if kind ~= "number" and kind ~= "string" then error("pairs: keys of type " .. kind .. " have no fixed order") end
    return a < b
end

function pairs(t)
    if type(t) ~= "table" then error("bad argument #1 to 'pairs' (table expected, got " .. type(t) .. ")", 2) end
    local keys, i = {}, 0
    for key in next, t do keys[#keys + 1] = key end
    quicksort(keys, keyBefore)
    return function()
        repeat i = i + 1 until keys[i] == nil or t[keys[i]] ~= nil
        if keys[i] ~= nil then return keys[i], t[keys[i]] end
    end
end

function table.sort(list, before)
    before = before or function(a, b) return a < b end
    local items, order = table.move(list, 1, #list, 1, {}), {}
    for i = 1, #items do order[i] = i end
    quicksort(order, function(i, j)
        if before(items[i], items[j]) then return true end
        return i < j and not before(items[j], items[i])
    end)
    for i = 1, #items do list[i] = items[order[i]] end
end
)lua";

// Runs as the message handler, before the stack unwinds, so the trace still shows the failing
// calls. luaL_tolstring also makes text of error values that are not strings.
int addTraceback(lua_State* lua) {
    luaL_traceback(lua, lua, luaL_tolstring(lua, 1, nullptr), 1);
    return 1;
}

} // namespace

LuaSource::LuaSource(const std::vector<std::filesystem::path>& moduleFolders) : state_(luaL_newstate(), lua_close) {
    std::string searchPath;
    for (const auto& folder : moduleFolders) {
        searchPath += (searchPath.empty() ? "" : ";") + (folder / "?.lua").string();
    }
    luaL_openlibs(state());
    luaL_loadstring(state(), REPEATABLE);
    // Reaches the chunk as its `...` and becomes package.path; folders a and b give
    // "a/?.lua;b/?.lua".
    lua_pushstring(state(), searchPath.c_str());
    lua_call(state(), 1, 0);
}

void LuaSource::run(const std::filesystem::path& file, int results) {
    const std::string text = readFile(file);
    // The "@" marks the name as a file's, so Lua's messages begin with the path and line. The
    // check before the throw relies on that to avoid naming the file twice.
    const std::string chunkName = "@" + file.string();
    lua_State* lua = state();
    lua_pushcfunction(lua, addTraceback);
    const int handler = lua_gettop(lua);
    // "t" refuses precompiled chunks. A failed load and a failed call both leave their message on
    // top of the stack.
    if (luaL_loadbufferx(lua, text.data(), text.size(), chunkName.c_str(), "t") != LUA_OK ||
        lua_pcall(lua, 0, results, handler) != LUA_OK) {
        const char* message = lua_tostring(lua, -1);
        const std::string reason = message != nullptr ? message : "unknown error";
        lua_settop(lua, handler - 1);
        throw std::runtime_error(reason.starts_with(file.string()) ? reason : file.string() + ": " + reason);
    }
    // The handler lies below the results, so taking it out leaves just them.
    lua_remove(lua, handler);
}

} // namespace pelvorn::bake
