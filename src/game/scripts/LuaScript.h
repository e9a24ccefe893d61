#pragma once

#include "platform/script/HostObject.h"
#include "platform/script/LuaState.h"

#include <optional>

namespace pelvorn {

/// Feeds a script, as the archive stores it, to a sandboxed Lua state of its own.
class LuaScript : public HostObject {
public:
    /// Null until the first `reset`.
    std::shared_ptr<LuaState> lua;
    /// The script as stored: in mark-up-safe form.
    std::string code;
    /// What error messages call it.
    std::string name = "script";
    bool success = false;
    /// The last run's results, or its error message.
    ValueList stack;
    /// Sets the globals of every fresh state.
    std::function<void(LuaScript&)> setGlobalFunction;
    /// Hears of errors in the functions that the script gave the game.
    LuaState::ErrorHandler onCallbackError;

    explicit LuaScript(std::function<void(LuaScript&)> setGlobals = {}) : setGlobalFunction(std::move(setGlobals)) {}

    /// Replaces the state with a fresh one.
    void reset();
    /// Runs `code` in a fresh state.
    bool run();
    /// Records a run that could not even begin.
    void fail(const std::string& message);
    /// The Lua source; nothing when a line is not well-formed XML text.
    std::optional<std::string> getCode() const;
    bool isRunning() const { return lua && lua->isRunning(); }
    void destroy();

    const MemberTable& members() const override;
};

} // namespace pelvorn
