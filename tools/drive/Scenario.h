#pragma once

#include "platform/script/LuaState.h"

#include <filesystem>
#include <optional>

namespace pelvorn {

class Driver;

/// A Lua state with the whole standard library and the functions that drive a game. The driver must outlive it.
class Scenario {
public:
    explicit Scenario(Driver& driver);

    /// Runs the file `commandLine[scriptIndex]` as a stand-alone interpreter would: `arg` holds the command line with
    /// the file at index 0, and the file's folder is on `package.path`. Gives the error, with its traceback, if any.
    std::optional<std::string> runFile(std::span<const std::string> commandLine, std::size_t scriptIndex);
    LuaState& lua() { return lua_; }

private:
    void setArg(std::span<const std::string> commandLine, std::size_t scriptIndex);
    void searchModulesIn(const std::filesystem::path& folder);

    LuaState lua_{LuaState::Trust::Full};
};

} // namespace pelvorn
