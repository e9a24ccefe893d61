/*
 * Runs script source and sets globals inside the runtime's `protect`, which turns a Lua error into
 * a failed `Result`; the runtime is shared, so the destructor only marks it closed and gives up
 * this share.
 */
#include "platform/script/LuaState.h"

#include "platform/script/LuaBridge.h"
#include "platform/script/LuaRuntime.h"

#include <lua.hpp>

namespace pelvorn {

LuaState::LuaState(Trust trust, ErrorHandler onCallbackError)
    : runtime_(std::make_shared<LuaRuntime>(trust, std::move(onCallbackError))) {
    openBridge(raw());
}

LuaState::~LuaState() {
    runtime_->isClosed = true;
}

void LuaState::setGlobal(const char* name, const Value& value) {
    runtime_->protect([&](lua_State* lua) {
        pushValue(lua, value);
        lua_setglobal(lua, name);
        return ValueList();
    });
}

LuaState::Result LuaState::run(std::string_view source, const std::string& chunkName) {
    return runtime_->protect([&](lua_State* lua) {
        // Mode "t" refuses precompiled chunks under either trust, and the "@" makes Lua show the
        // name as a file name in messages.
        if (luaL_loadbufferx(lua, source.data(), source.size(), ("@" + chunkName).c_str(), "t") != LUA_OK) {
            lua_error(lua);
        }
        lua_call(lua, 0, LUA_MULTRET);
        return readValues(lua, 1);
    });
}

bool LuaState::isRunning() const {
    return runtime_->isRunning();
}

lua_State* LuaState::raw() const {
    return runtime_->lua();
}

} // namespace pelvorn
