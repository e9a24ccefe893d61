#pragma once

#include "platform/Bytes.h"
#include "platform/script/Value.h"

#include <optional>

namespace pelvorn {

class LuaScript;
class TextField;

/// The two script runners with their output, and the console's way to the fields that scripts see.
class Scripts {
public:
    /// Runs the start-up script and those from the console, and forgets each at once.
    std::unique_ptr<LuaScript> luaExecScript;
    /// Runs the world's script, whose state lasts until the world is cleared.
    std::unique_ptr<LuaScript> luaScript;
    std::unique_ptr<TextField> lua_code_tf;
    std::unique_ptr<TextField> lua_output_tf;
    /// A world script's hook, called after each kill.
    std::function<void()> callback_onEnemyDeath;

    void exec(const std::string& scriptName);
    /// Above 0 shows the output on the stage.
    void script_output(int v);
    void luaInit();
    void luaSetGlobal(LuaScript& runner);
    void luaDestroy();

    /// Both ignore a name that is no field.
    void cmd_set(std::string_view variable, const std::string& value);
    void cmd_get(std::string_view variable);

    /// Runs `work`, during which a script's wish to load or clear a world must wait; afterwards it is granted.
    template <class Work>
    void withWorldHeld(const Work& work) {
        {
            const Hold hold(holds_);
            work();
        }
        runPostponed();
    }

protected:
    using Then = std::function<void()>;

    /// `gameLogic` is what scripts get under that name.
    explicit Scripts(HostObject& gameLogic);
    ~Scripts();

    /// Both write the output and call `then`, also after a failure; in URL mode, in a later frame.
    void runOnce(const std::string& scriptName, const Then& then);
    void runWorldScript(const std::string& scriptName, const Then& then);
    void endWorldScript();
    void callKillHook();
    /// Why the last `runOnce` failed; empty if it did not.
    std::string execError() const;

    /// While a script runs or the world is held, keeps `action` for later and gives true.
    bool postpone(Then action);
    void runPostponed();

private:
    struct Hold {
        int& count;
        explicit Hold(int& holds) : count(++holds) {}
        Hold(const Hold&) = delete;
        ~Hold() { --count; }
    };

    bool isBusy() const;
    void runScript(std::unique_ptr<LuaScript>& runner, const std::string& scriptName, const Then& then);
    /// `fault` says why an entry that is there gave no bytes.
    void loadBytesComplete(std::unique_ptr<LuaScript>& runner, const std::string& path,
                           const std::optional<Bytes>& bytes, const std::string& fault);
    void writeOutput(bool success, const ValueList& values);

    HostObject& gameLogic_;
    int holds_ = 0;
    bool isCatchingUp_ = false;
    std::vector<Then> postponed_;
};

} // namespace pelvorn
