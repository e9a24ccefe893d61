#include "platform/script/LuaRuntime.h"

#include "platform/Log.h"
#include "platform/script/Patterns.h"
#include "platform/script/SandboxScript.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include <lua.hpp>

namespace pelvorn {

namespace {

/// For one run or one hook. Laying out a world takes a few hundredths of it. Counting instructions, not time, keeps a
/// run repeatable.
constexpr std::int64_t INSTRUCTION_BUDGET = 10'000'000;
constexpr int INSTRUCTIONS_PER_CHECK = 100;
/// Building a long text is one instruction, so it is paid for by the byte.
constexpr std::size_t BYTES_PER_INSTRUCTION = 32;
constexpr std::size_t MEMORY_LIMIT = std::size_t{16} << 20;
/// Over the whole life of a state.
constexpr std::size_t HOST_MEMORY_LIMIT = std::size_t{256} << 20;
/// Of the script's own processor time, for the instructions that are slow, such as comparing two long texts.
constexpr std::chrono::seconds TIME_LIMIT(3);
/// Switching to a coroutine and back, or catching an error, unwinds the processor's stack: each takes as long as
/// this many instructions.
constexpr int SWITCH_COST = 1000;
/// Compiling a text takes as long as this many instructions for each of its bytes.
constexpr int COMPILE_COST = 4;
/// Lua's own count of nested calls starts afresh when a coroutine has the host call back.
constexpr std::uintptr_t STACK_LIMIT = std::uintptr_t{1} << 20;

int chargeInAdvance(lua_State* lua) {
    const double instructions = std::min<double>(INSTRUCTION_BUDGET, std::max(0.0, lua_tonumber(lua, 1)));
    LuaRuntime::of(lua).charge(lua, static_cast<std::int64_t>(instructions));
    return 0;
}

int printToTrace(lua_State* lua) {
    std::string line;
    for (int i = 1, count = lua_gettop(lua); i <= count; ++i) {
        const std::string_view text = luaL_tolstring(lua, i, nullptr);
        LuaRuntime::of(lua).charge(lua, std::ssize(text));
        line.append(i > 1 ? "\t" : "") += text;
        lua_pop(lua, 1);
    }
    LuaRuntime::of(lua).charge(lua, INSTRUCTIONS_PER_CHECK);
    trace("{}", line);
    return 0;
}

std::string errorText(lua_State* lua) {
    return lua_type(lua, -1) == LUA_TSTRING ? lua_tostring(lua, -1)
                                            : fmt::format("error with a {} value", luaL_typename(lua, -1));
}

} // namespace

LuaRuntime::LuaRuntime(LuaState::Trust trust, LuaState::ErrorHandler handler)
    : onCallbackError(std::move(handler)), isLimited_(trust == LuaState::Trust::Sandbox), timeLimit_(TIME_LIMIT),
      lua_(lua_newstate(allocate, this)) {
    if (!lua_) {
        throw std::bad_alloc();
    }
    if (isLimited_) {
        openSandbox();
    } else {
        luaL_openlibs(lua_);
    }
    luaL_loadstring(lua_, "math.randomseed(1)"); // Lua seeds itself from the clock.
    lua_call(lua_, 0, 0);
}

LuaRuntime::~LuaRuntime() {
    lua_close(lua_);
}

LuaRuntime& LuaRuntime::of(lua_State* lua) {
    void* runtime = nullptr;
    lua_getallocf(lua, &runtime);
    return *static_cast<LuaRuntime*>(runtime);
}

LuaState::Result LuaRuntime::protect(const std::function<ValueList(lua_State*)>& body) {
    const auto keptOpen = shared_from_this();
    const auto stackHere = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    if (depth_ == 0) {
        stackStart_ = stackHere;
    }
    if ((isLimited_ && stackHere + STACK_LIMIT < stackStart_) || !lua_checkstack(lua_, 2)) {
        return {false, {{std::string("stack overflow")}}};
    }
    if (depth_ == 0 && isLimited_) {
        budget_ = INSTRUCTION_BUDGET;
        timeLimit_.start();
        lua_sethook(lua_, checkBudget, LUA_MASKCOUNT, INSTRUCTIONS_PER_CHECK);
    }

    LuaState::Result result;
    std::function<int()> call = [&] {
        result.values = body(lua_);
        return 0;
    };
    lua_pushcfunction(lua_, [](lua_State* lua) {
        const auto& work = *static_cast<std::function<int()>*>(lua_touserdata(lua, 1));
        lua_pop(lua, 1);
        return raisingErrors(lua, work);
    });
    lua_pushlightuserdata(lua_, &call);
    ++depth_;
    result.success = lua_pcall(lua_, 1, 0, 0) == LUA_OK;
    --depth_;
    if (!result.success) {
        result.values = {{errorText(lua_)}};
        lua_pop(lua_, 1);
    }
    return result;
}

void LuaRuntime::charge(lua_State* lua, std::int64_t instructions) {
    budget_ -= instructions;
    if (isLimited_ && budget_ < 0) {
        // From now on every instruction fails, so that `pcall` in a loop cannot keep the script alive.
        lua_sethook(lua, checkBudget, LUA_MASKCOUNT, 1);
        luaL_error(lua, "the script ran for too long");
    }
}

void LuaRuntime::chargeHostMemory(lua_State* lua, std::size_t bytes) {
    hostBytes_ += bytes;
    if (isLimited_ && hostBytes_ > HOST_MEMORY_LIMIT) {
        luaL_error(lua, "the script took too much of the game's memory");
    }
}

void LuaRuntime::checkBudget(lua_State* lua, lua_Debug* /*where*/) {
    LuaRuntime& self = of(lua);
    self.charge(lua, self.timeLimit_.isReached() ? INSTRUCTION_BUDGET : INSTRUCTIONS_PER_CHECK);
}

void* LuaRuntime::allocate(void* runtime, void* block, std::size_t oldSize, std::size_t newSize) {
    auto& self = *static_cast<LuaRuntime*>(runtime);
    const std::size_t others = self.bytes_ - (block ? oldSize : 0);
    if (newSize == 0) {
        std::free(block);
        self.bytes_ = others;
        return nullptr;
    }
    if (self.isLimited_ && newSize > MEMORY_LIMIT - others) {
        self.budget_ -= MEMORY_LIMIT / BYTES_PER_INSTRUCTION; // A refusal costs a full collection.
        return nullptr;
    }
    void* resized = std::realloc(block, newSize);
    if (resized) {
        self.bytes_ = others + newSize;
        self.budget_ -= static_cast<std::int64_t>(newSize / BYTES_PER_INSTRUCTION);
    }
    return resized;
}

// Finalisers, and handlers of an error raised by the budget check, run with that check switched off; so there are
// no finalisers, a handler runs after the unwinding, and a coroutine unwinds before it dies. The library's own loops
// run no instructions, so they are made to, or are paid for in advance; searches count their steps themselves.
void LuaRuntime::openSandbox() {
    constexpr luaL_Reg LIBRARIES[] = {
        {LUA_GNAME, luaopen_base},        {LUA_COLIBNAME, luaopen_coroutine}, {LUA_TABLIBNAME, luaopen_table},
        {LUA_STRLIBNAME, luaopen_string}, {LUA_MATHLIBNAME, luaopen_math},    {LUA_UTF8LIBNAME, luaopen_utf8},
    };
    for (const luaL_Reg& library : LIBRARIES) {
        luaL_requiref(lua_, library.name, library.func, 1);
        lua_pop(lua_, 1);
    }
    lua_register(lua_, "print", printToTrace);
    const std::string_view sandbox = sandboxScript();
    luaL_loadbuffer(lua_, sandbox.data(), sandbox.size(), "=sandbox");
    lua_pushcfunction(lua_, chargeInAdvance);
    lua_pushinteger(lua_, SWITCH_COST);
    lua_pushinteger(lua_, COMPILE_COST);
    lua_call(lua_, 3, 0);
    openCountedPatterns(lua_);
}

int raisingErrors(lua_State* lua, const std::function<int()>& body) {
    try {
        return body();
    } catch (const std::exception& error) {
        return luaL_error(lua, "%s", error.what());
    }
}

} // namespace pelvorn
