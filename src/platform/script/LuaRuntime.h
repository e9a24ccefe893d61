#pragma once

#include "platform/script/LuaState.h"
#include "platform/script/ProcessorTimeLimit.h"

#include <cstdint>

struct lua_Debug;

namespace pelvorn {

/// The interpreter behind a `LuaState`, with the accounts that keep a sandboxed script from running away. Whoever
/// calls into it holds a share of it, so that it is never closed under a running script.
class LuaRuntime : public std::enable_shared_from_this<LuaRuntime> {
public:
    LuaRuntime(LuaState::Trust trust, LuaState::ErrorHandler handler);
    ~LuaRuntime();
    LuaRuntime(const LuaRuntime&) = delete;
    LuaRuntime& operator=(const LuaRuntime&) = delete;

    /// The runtime of a state or of one of its coroutines.
    static LuaRuntime& of(lua_State* lua);

    lua_State* lua() const { return lua_; }
    bool isRunning() const { return depth_ > 0; }

    /// Runs `body` so that no Lua error escapes; an error gives its message. The outermost call has a fresh budget.
    LuaState::Result protect(const std::function<ValueList(lua_State*)>& body);
    /// Counts the host's work for a script against the budget, in instructions. Raises an error when it is spent.
    void charge(lua_State* lua, std::int64_t instructions);
    /// Counts bytes that a script passes to the host, which may keep them. Raises an error when they are too many.
    void chargeHostMemory(lua_State* lua, std::size_t bytes);

    LuaState::ErrorHandler onCallbackError;
    /// Its owner has let go; only a call that is still running keeps it.
    bool isClosed = false;

private:
    static void* allocate(void* runtime, void* block, std::size_t oldSize, std::size_t newSize);
    static void checkBudget(lua_State* lua, lua_Debug* where);
    void openSandbox();

    bool isLimited_;
    std::size_t bytes_ = 0;
    std::size_t hostBytes_ = 0;
    std::int64_t budget_ = 0;
    ProcessorTimeLimit timeLimit_;
    std::uintptr_t stackStart_ = 0;
    int depth_ = 0;
    lua_State* lua_ = nullptr;
};

/// Calls `body`, turning a C++ exception into a Lua error.
int raisingErrors(lua_State* lua, const std::function<int()>& body);

} // namespace pelvorn
