/*
 * Runs Lua scripts from files through two runners and shows their results in one text field. Both
 * kinds of run go through runScript, which gets the bytes at once or in a later callback, and then
 * through loadBytesComplete, which runs them and writes the output. Work asked for while a script
 * runs or the world is held goes into postponed_ and is carried out when the outermost hold ends.
 * The runners are created at their first script, so code that uses them has to expect null.
 */
#include "game/components/logic/Scripts.h"

#include "Tarnix/fileManager/FileManager.h"
#include "engine/console/GameConsole.h"
#include "engine/core/GameEngine.h"
#include "game/scripts/LuaScript.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/script/Conversion.h"
#include "platform/stage/Stage.h"
#include "platform/stage/TextField.h"

namespace pelvorn {

namespace {

constexpr std::uint32_t SUCCESS_COLOR = 0x000000;
constexpr std::uint32_t ERROR_COLOR = 0xFF0000;
/// A hook that fails at every kill writes on for as long as the run lasts.
constexpr std::size_t OUTPUT_LIMIT = std::size_t{64} * 1024;
/// A script that asks for more at once is running away.
constexpr std::size_t POSTPONED_LIMIT = 16;

std::unique_ptr<TextField> createField(double width, double height) {
    auto field = std::make_unique<TextField>();
    field->setSize(width, height);
    field->background = field->multiline = true;
    return field;
}

} // namespace

Scripts::Scripts(HostObject& gameLogic) : gameLogic_(gameLogic) {}

Scripts::~Scripts() = default;

// The postponed action calls exec again instead of runOnce, so the busy check is repeated when its
// turn comes. It owns a copy of the name, as the caller's string may be gone by then.
void Scripts::exec(const std::string& scriptName) {
    if (!postpone([this, scriptName] { exec(scriptName); })) {
        runOnce(scriptName, [] {});
    }
}

void Scripts::script_output(int v) {
    if (!lua_output_tf) {
        return;
    }
    if (v <= 0) {
        lua_output_tf->removeFromParent();
    } else if (!lua_output_tf->parent()) {
        platform().stage().addChild(*lua_output_tf);
    }
}

void Scripts::luaInit() {
    lua_code_tf = createField(400, 600);
    lua_output_tf = createField(800, 240);
    lua_output_tf->y = 610;
    lua_output_tf->mouseEnabled = lua_output_tf->selectable = false;
}

void Scripts::luaSetGlobal(LuaScript& runner) {
    if (runner.lua) {
        runner.lua->setGlobal("canvas", toValue(GameEngine::instance->documentClass));
        runner.lua->setGlobal("output", toValue(lua_output_tf));
        runner.lua->setGlobal("gameLogic", toValue(gameLogic_));
    }
}

// Postponed actions go first, so none of them can start a script once the runners are destroyed.
void Scripts::luaDestroy() {
    postponed_.clear();
    // The runners stay as empty shells, since a script may be the caller.
    for (LuaScript* runner : {luaScript.get(), luaExecScript.get()}) {
        if (runner) {
            runner->destroy();
        }
    }
    lua_code_tf.reset();
    lua_output_tf.reset();
}

// Members without a setter are passed over like unknown names. The value is handed on as text,
// whatever the member's type.
void Scripts::cmd_set(std::string_view variable, const std::string& value) {
    if (const Member* member = gameLogic_.members().find(variable); member && member->set) {
        member->set(gameLogic_.ref(), toValue(value));
    }
}

void Scripts::cmd_get(std::string_view variable) {
    if (const Member* member = gameLogic_.members().find(variable); member && member->get) {
        const std::string value = member->get(gameLogic_.ref()).toText();
        GameEngine::instance->gameConsole->addToArea(fmt::format("{} {}", variable, value));
    }
}

void Scripts::runOnce(const std::string& scriptName, const Then& then) {
    runScript(luaExecScript, scriptName, [this, then] {
        // The reset has to wait until here: loadBytesComplete has by now written the output, which
        // it reads from the runner's stack.
        luaExecScript->reset();
        then();
    });
}

void Scripts::runWorldScript(const std::string& scriptName, const Then& then) {
    runScript(luaScript, scriptName, then);
}

void Scripts::endWorldScript() {
    if (luaScript) {
        luaScript->reset();
    }
    // The hook came from the world's script and must not be called once that script's state is
    // gone.
    callback_onEnemyDeath = nullptr;
}

void Scripts::callKillHook() {
    if (!callback_onEnemyDeath) {
        return;
    }
    withWorldHeld([this, hook = callback_onEnemyDeath] { // A copy: the hook may replace itself.
        try {
            // The world is held during the call, so a hook that asks for another world gets it
            // only after it has returned.
            hook();
        } catch (const MemberError& error) {
            writeOutput(false, {toValue(std::string(error.what()))});
        }
    });
}

std::string Scripts::execError() const {
    return luaExecScript && !luaExecScript->success ? toValue(luaExecScript->stack).toText() : "";
}

// The caller must do nothing more when this gives true. That also holds for a 17th action, which
// is dropped because 16 are already waiting.
bool Scripts::postpone(Then action) {
    if (!isBusy()) {
        return false;
    }
    if (postponed_.size() < POSTPONED_LIMIT) {
        postponed_.push_back(std::move(action));
    }
    return true;
}

void Scripts::runPostponed() {
    // What these actions postpone in turn waits for the next update, so a script that restarts itself cannot hang.
    if (postponed_.empty() || isBusy() || isCatchingUp_) {
        return;
    }
    // Each action may hold the world itself and so end up in runPostponed again. The flag turns
    // that inner call away; otherwise it would run newly postponed actions right here.
    isCatchingUp_ = true;
    // The list is swapped out before the loop, so an action that postpones another appends to a
    // new vector and not to the one being walked.
    for (const Then& action : std::exchange(postponed_, {})) {
        action();
    }
    isCatchingUp_ = false;
}

bool Scripts::isBusy() const {
    return holds_ > 0 || (luaScript && luaScript->isRunning()) || (luaExecScript && luaExecScript->isRunning());
}

void Scripts::runScript(std::unique_ptr<LuaScript>& runner, const std::string& scriptName, const Then& then) {
    if (lua_output_tf) {
        lua_output_tf->setText("");
    }
    const std::string path = fmt::format("scripts/{}.lua", scriptName);
    // In URL mode this runs after runScript has returned, so path and then are copies. The runner
    // is a reference to the owning pointer, not to the script, because the pointer may still be
    // null now.
    const auto run = [this, &runner, path, then](const std::optional<Bytes>& bytes, const std::string& fault) {
        withWorldHeld([&] {
            loadBytesComplete(runner, path, bytes, fault);
            // Still inside the hold: whatever then does, postponed actions wait until it is
            // finished.
            then();
        });
    };
    FileManager& files = *FileManager::instance;
    if (files.urlModeEnabled) {
        files.loadBytes(path, [run](const Bytes& bytes) { run(bytes, {}); });
    } else {
        std::string fault;
        const auto bytes = files.getBytes(path, &fault);
        run(bytes, fault);
    }
}

void Scripts::loadBytesComplete(std::unique_ptr<LuaScript>& runner, const std::string& path,
                                const std::optional<Bytes>& bytes, const std::string& fault) {
    // The runner is kept for later scripts, so the globals' set-up and the error handler are given
    // to it just once.
    if (!runner) {
        runner = std::make_unique<LuaScript>([this](LuaScript& fresh) { luaSetGlobal(fresh); });
        runner->onCallbackError = [this](const std::string& message) { writeOutput(false, {toValue(message)}); };
    }
    runner->name = path;
    if (bytes) {
        runner->code = asText(*bytes);
        runner->run();
    } else {
        // An empty fault means there is no such file; otherwise the fault says why it could not be
        // read.
        runner->fail(path + (fault.empty() ? " is missing" : " cannot be read: " + fault));
    }
    writeOutput(runner->success, runner->stack);
}

void Scripts::writeOutput(bool success, const ValueList& values) {
    if (!lua_output_tf) {
        return;
    }
    std::string text = lua_output_tf->text() + (success ? "\n=== Return values ===\n" : "\n=== Error ===\n");
    for (const Value& value : values) {
        text += (&value == values.data() ? "" : "\n") + value.toText();
    }
    text += '\n';
    lua_output_tf->textColor = success ? SUCCESS_COLOR : ERROR_COLOR;
    // Keeps the newest end of the text: of 70000 bytes the first 4464 are cut and 65536 stay.
    lua_output_tf->setText(std::string_view(text).substr(text.size() - std::min(text.size(), OUTPUT_LIMIT)));
}

} // namespace pelvorn
