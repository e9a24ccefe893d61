/*
 * Decodes a stored script and runs it in a Lua state made anew for each run, so globals left by
 * one run do not reach the next. The outcome stays in success and stack, whether the script ran or
 * could not be decoded.
 */
#include "game/scripts/LuaScript.h"

#include "game/scripts/StoredScript.h"
#include "platform/script/Members.h"

namespace pelvorn {

// The error handler goes in as the state is built, so it has to be set before this call. The
// globals come second because their setter works on the new state through this runner.
void LuaScript::reset() {
    lua = std::make_shared<LuaState>(LuaState::Trust::Sandbox, onCallbackError);
    if (setGlobalFunction) {
        setGlobalFunction(*this);
    }
}

bool LuaScript::run() {
    reset();
    const auto source = getCode();
    if (!source) {
        fail(name + " is not stored as mark-up-safe text");
        return false;
    }
    auto result = std::shared_ptr(lua)->run(*source, name); // A copy: the script may reset its own runner.
    success = result.success;
    stack = std::move(result.values);
    return success;
}

void LuaScript::fail(const std::string& message) {
    success = false;
    stack = {toValue(message)};
}

std::optional<std::string> LuaScript::getCode() const {
    return decodeStoredScript(code);
}

void LuaScript::destroy() {
    lua.reset();
    stack.clear();
}

// Scripts get an empty string from getCode where the C++ method gives nothing.
const MemberTable& LuaScript::members() const {
    static const MemberTable table = Members<LuaScript>("LuaScript")
                                         .field("code", &LuaScript::code)
                                         .field("success", &LuaScript::success)
                                         .field("stack", &LuaScript::stack)
                                         .method(
                                             "getCode", +[](LuaScript& self) { return self.getCode().value_or(""); });
    return table;
}

} // namespace pelvorn
