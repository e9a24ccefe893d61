#pragma once

#include "platform/script/Value.h"

#include <string_view>

struct lua_State;

namespace pelvorn {

class LuaRuntime;

/// A Lua state with the host bridge: a host object's fields are read and assigned by name, its methods are called
/// with a colon, and a list is a sequence from 1.
class LuaState {
public:
    enum class Trust {
        /// No files, no processes, no binary chunks, and limits on time and memory.
        Sandbox,
        /// The whole standard library and no limits.
        Full,
    };

    struct Result {
        bool success = false;
        /// The chunk's results, or the error message.
        ValueList values;
    };

    using ErrorHandler = std::function<void(const std::string& message)>;

    /// When the host calls a script's function and that fails, `onCallbackError` hears of it; without a handler the
    /// call throws `MemberError`. Once the state is closed, such a function does nothing.
    explicit LuaState(Trust trust = Trust::Sandbox, ErrorHandler onCallbackError = {});
    /// Safe from within a script: the state then closes when the script returns.
    ~LuaState();
    LuaState(const LuaState&) = delete;
    LuaState& operator=(const LuaState&) = delete;

    void setGlobal(const char* name, const Value& value);
    Result run(std::string_view source, const std::string& chunkName);
    /// Whether the caller was itself called, however indirectly, by one of this state's scripts.
    bool isRunning() const;

    /// For hosts that add functions of their own with Lua's interface.
    lua_State* raw() const;

private:
    std::shared_ptr<LuaRuntime> runtime_;
};

/// The bridge's conversions, for functions written with Lua's interface on a `LuaState`.
void pushValue(lua_State* lua, const Value& value);
Value readValue(lua_State* lua, int index);

} // namespace pelvorn
