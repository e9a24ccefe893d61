/*
 * Gives Lua scripts global functions that drive the game, and runs a script with them. A call from
 * Lua enters `bound`, which fetches the driver from the closure and hands over to a command. The
 * command reads its arguments from the Lua stack, acts on the driver, pushes its results and
 * returns how many there are. Commands hold no state of their own: what they change lives in the
 * driver and its platform. `runFile` sets up `arg` and the module path before it loads the script,
 * and leaves the stack as it found it.
 */
#include "drive/Scenario.h"

#include "drive/Driver.h"
#include "game/components/logic/LogicComponent.h"
#include "platform/gpu/Gpu.h"
#include "platform/script/Conversion.h"
#include "platform/services/Services.h"
#include "platform/services/local/AnswerQueue.h"
#include "platform/services/local/SnapshotStore.h"
#include "platform/stage/Stage.h"

#include <cmath>

#include <lauxlib.h>
#include <lua.h>

namespace pelvorn {

namespace {

/// The name of a snapshot that a scenario makes where there is none.
constexpr const char* SNAPSHOT_NAME = "Pelvorn_save000";

// Copies the text with its length, so zero bytes inside it survive and the result stays valid once
// the Lua value is popped. A number is accepted too, and is turned into a string in place on the
// stack.
std::string textArgument(lua_State* lua, int index) {
    std::size_t length = 0;
    const char* text = luaL_checklstring(lua, index, &length);
    return {text, length};
}

/// A count may come out of a division, so a fraction is dropped rather than refused.
int wholeArgument(lua_State* lua, int index) {
    return toInt(luaL_checknumber(lua, index));
}

// The argument must be there, though it may be nil, which reads as false. Lua's own rule decides
// the rest, so 0 and "" are true.
bool flagArgument(lua_State* lua, int index) {
    luaL_checkany(lua, index);
    return lua_toboolean(lua, index) != 0;
}

// Returns 1, the number of values pushed, so that a command with one result can return this call
// directly. Commands with more results ignore it and count for themselves.
template <class Result>
int give(lua_State* lua, const Result& result) {
    pushValue(lua, toValue(result));
    return 1;
}

// The table must be on top of the stack. Pushing the value moves it to -2, and `lua_setfield` pops
// the value again, so the table ends up on top once more.
template <class Field>
void setField(lua_State* lua, const char* name, const Field& value) {
    give(lua, value);
    lua_setfield(lua, -2, name);
}

Input& inputOf(Driver& driver) {
    return driver.platform().stage().input();
}

// A missing or nil count means one frame. Zero or a negative one runs none.
int step(Driver& driver, lua_State* lua) {
    driver.step(lua_isnoneornil(lua, 1) ? 1 : wholeArgument(lua, 1));
    return 0;
}

int frame(Driver& driver, lua_State* lua) {
    return give(lua, driver.frame());
}

int logic(Driver& driver, lua_State* lua) {
    return give(lua, driver.logic());
}

template <void (Input::*Action)(std::int64_t, double, double)>
int fingerAt(Driver& driver, lua_State* lua) {
    (inputOf(driver).*Action)(wholeArgument(lua, 1), luaL_checknumber(lua, 2), luaL_checknumber(lua, 3));
    return 0;
}

int release(Driver& driver, lua_State* lua) {
    inputOf(driver).releaseFinger(wholeArgument(lua, 1));
    return 0;
}

int key(Driver& driver, lua_State* lua) {
    inputOf(driver).key(wholeArgument(lua, 1), flagArgument(lua, 2));
    return 0;
}

int focus(Driver& driver, lua_State* lua) {
    inputOf(driver).focus(flagArgument(lua, 1));
    return 0;
}

int quit(Driver& driver, lua_State* /*lua*/) {
    inputOf(driver).close();
    return 0;
}

// Gives an array in the order of the draw list, as it stands after the last frame. Sizes lose
// their sign, so a width of -32 is given as 32, while `x` and `y` are passed on as they are.
int sprites(Driver& driver, lua_State* lua) {
    constexpr int FIELD_COUNT = 6;
    const DrawList& list = driver.platform().gpu().drawList();
    lua_createtable(lua, static_cast<int>(list.size()), 0);
    lua_Integer index = 0;
    for (const DrawItem& item : list) {
        lua_createtable(lua, 0, FIELD_COUNT);
        setField(lua, "id", item.texture->id);
        setField(lua, "x", item.x);
        setField(lua, "y", item.y);
        setField(lua, "width", std::abs(item.width));
        setField(lua, "height", std::abs(item.height));
        setField(lua, "alpha", item.alpha);
        lua_rawseti(lua, -2, ++index);
    }
    return 1;
}

// Gives the width and the height as two results, or a single nil when there is no such texture.
int texture(Driver& driver, lua_State* lua) {
    const Texture* found = driver.platform().gpu().findTexture(textArgument(lua, 1));
    if (!found) {
        return give(lua, nullptr);
    }
    give(lua, found->width);
    give(lua, found->height);
    return 2;
}

// Taking empties the source, so a script sees each entry once: a second call with no step in
// between gives an empty list.
template <std::vector<std::string> (Driver::*Take)()>
int taken(Driver& driver, lua_State* lua) {
    return give(lua, (driver.*Take)());
}

int console(Driver& driver, lua_State* lua) {
    return give(lua, driver.console(textArgument(lua, 1)));
}

// Gives the data of the first snapshot, or nil without services or snapshots. With an argument,
// that data is replaced first, and a snapshot is made if there is none, so the result is then the
// new text.
int cloud(Driver& driver, lua_State* lua) {
    Services* services = driver.platform().services();
    if (!services) {
        return give(lua, nullptr);
    }
    auto snapshots = services->snapshots().list();
    if (!lua_isnoneornil(lua, 1)) {
        if (snapshots.empty()) {
            snapshots.emplace_back().uniqueName = SNAPSHOT_NAME;
        }
        snapshots.front().data = textArgument(lua, 1);
        // Stamped from the virtual clock, so that repeated runs write the same time.
        snapshots.front().lastModifiedTimestamp = driver.host().epochMilliseconds();
        if (!services->snapshots().put(snapshots.front())) {
            throw std::runtime_error("cannot write the cloud snapshot");
        }
    }
    return snapshots.empty() ? give(lua, nullptr) : give(lua, snapshots.front().data);
}

/// `notify(payload)` delivers a push notification; `dismissAlert(alert)` has the player close the alert of one that
/// came while the game was in front, which the push service reports as "ALERT_DISMISSED" with that text.
template <void (Services::*Push)(std::string)>
int toPush(Driver& driver, lua_State* lua) {
    // Read before the services are looked up, so a missing argument is an error even where there
    // are no services to take it.
    auto text = textArgument(lua, 1);
    if (Services* services = driver.platform().services()) {
        (services->*Push)(std::move(text));
    }
    return 0;
}

int serviceDelay(Driver& driver, lua_State* lua) {
    const int frames = wholeArgument(lua, 1);
    if (Services* services = driver.platform().services()) {
        services->answers().setDelay(frames);
    }
    return 0;
}

int serviceAnswer(Driver& driver, lua_State* lua) {
    // In the order of `ServiceCall`.
    constexpr std::array<const char*, 6> CALLS{"signIn", "list", "open", "write", "ad", nullptr};
    // `luaL_checkoption` gives the position of the word in the list, so "open" becomes 2, and
    // raises a Lua error for a word that is not there. It stops at the null at the end of the
    // list.
    const auto call = static_cast<ServiceCall>(luaL_checkoption(lua, 1, nullptr, CALLS.data()));
    auto code = textArgument(lua, 2);
    if (Services* services = driver.platform().services()) {
        services->answers().dictate(call, std::move(code));
    }
    return 0;
}

template <void (Driver::*Write)(const std::filesystem::path&)>
int toFile(Driver& driver, lua_State* lua) {
    (driver.*Write)(textArgument(lua, 1));
    return 0;
}

int stats(Driver& driver, lua_State* lua) {
    const FrameStats last = driver.stats();
    lua_newtable(lua);
    setField(lua, "updateMicros", last.updateMicros);
    setField(lua, "frameMicros", last.frameMicros);
    setField(lua, "allocations", last.allocations);
    setField(lua, "drawCalls", last.drawCalls);
    return 1;
}

/// The driver is the closure's upvalue. An exception becomes a Lua error with its message.
template <int (*Command)(Driver&, lua_State*)>
int bound(lua_State* lua) {
    try {
        return Command(*static_cast<Driver*>(lua_touserdata(lua, lua_upvalueindex(1))), lua);
    } catch (const std::exception& error) {
        return luaL_error(lua, "%s", error.what());
    }
}

// The names are the globals that a script sees. The null pair at the end is where `luaL_setfuncs`
// stops.
constexpr auto COMMANDS = std::to_array<luaL_Reg>({
    {"step", bound<step>},
    {"frame", bound<frame>},
    {"logic", bound<logic>},
    {"press", bound<fingerAt<&Input::pressFinger>>},
    {"move", bound<fingerAt<&Input::moveFinger>>},
    {"release", bound<release>},
    {"key", bound<key>},
    {"focus", bound<focus>},
    {"quit", bound<quit>},
    {"sprites", bound<sprites>},
    {"texture", bound<texture>},
    {"sounds", bound<taken<&Driver::takeSounds>>},
    {"log", bound<taken<&Driver::takeLog>>},
    {"opened", bound<taken<&Driver::takeOpened>>},
    {"console", bound<console>},
    {"cloud", bound<cloud>},
    {"notify", bound<toPush<&Services::notify>>},
    {"dismissAlert", bound<toPush<&Services::dismissAlert>>},
    {"serviceDelay", bound<serviceDelay>},
    {"serviceAnswer", bound<serviceAnswer>},
    {"screenshot", bound<toFile<&Driver::screenshot>>},
    {"recordAudio", bound<toFile<&Driver::recordAudio>>},
    {"stats", bound<stats>},
    {nullptr, nullptr},
});

// Runs as the message handler, while the failed call is still on the stack and can be traced.
// `luaL_tolstring` also copes with error values that are not strings, and level 1 leaves this
// handler out of the trace.
int addTraceback(lua_State* lua) {
    luaL_traceback(lua, lua, luaL_tolstring(lua, 1, nullptr), 1);
    return 1;
}

} // namespace

Scenario::Scenario(Driver& driver) {
    lua_State* lua = lua_.raw();
    lua_pushglobaltable(lua);
    lua_pushlightuserdata(lua, &driver);
    // Takes the driver's pointer off the stack and stores it as upvalue 1 of each function, where
    // `bound` looks for it. Only the global table is left to pop.
    luaL_setfuncs(lua, COMMANDS.data(), 1);
    lua_pop(lua, 1);
}

std::optional<std::string> Scenario::runFile(std::span<const std::string> commandLine, std::size_t scriptIndex) {
    const std::string& path = commandLine[scriptIndex];
    const auto arguments = commandLine.subspan(scriptIndex + 1);
    const int argumentCount = static_cast<int>(arguments.size());
    setArg(commandLine, scriptIndex);
    // Made absolute, so that modules are still found if the working directory changes later.
    searchModulesIn(std::filesystem::absolute(path).parent_path());

    lua_State* lua = lua_.raw();
    if (!lua_checkstack(lua, argumentCount + LUA_MINSTACK)) {
        return "too many arguments";
    }
    lua_pushcfunction(lua, addTraceback);
    // The handler sits below the script and its arguments, so its index stays valid during the
    // call. It is also the mark for clearing the stack at the end.
    const int handler = lua_gettop(lua);
    int status = luaL_loadfile(lua, path.c_str());
    if (status == LUA_OK) {
        for (const std::string& argument : arguments) {
            give(lua, argument);
        }
        status = lua_pcall(lua, argumentCount, 0, handler);
    }
    // The text is copied before the stack is cleared. A script that fails to load never reaches
    // `lua_pcall`, so its message has no traceback.
    auto error = status == LUA_OK ? std::nullopt : std::optional<std::string>(luaL_tolstring(lua, -1, nullptr));
    lua_settop(lua, handler - 1);
    return error;
}

void Scenario::setArg(std::span<const std::string> commandLine, std::size_t scriptIndex) {
    lua_State* lua = lua_.raw();
    lua_newtable(lua);
    // For `pelvorn-drive --seed 2 run.lua x` the script index is 3, so the words get the keys -3
    // to 1: `run.lua` lands at 0 and `x` at 1.
    auto index = -static_cast<lua_Integer>(scriptIndex);
    for (const std::string& word : commandLine) {
        give(lua, word);
        lua_rawseti(lua, -2, index++);
    }
    lua_setglobal(lua, "arg");
}

void Scenario::searchModulesIn(const std::filesystem::path& folder) {
    lua_State* lua = lua_.raw();
    lua_getglobal(lua, "package");
    lua_getfield(lua, -1, "path");
    const std::string usual = textArgument(lua, -1);
    lua_pop(lua, 1);
    // The script's folder comes first, so its modules win over installed ones of the same name.
    setField(lua, "path", (folder / "?.lua").string() + ';' + (folder / "?/init.lua").string() + ';' + usual);
    lua_pop(lua, 1);
}

} // namespace pelvorn
