#pragma once

#include <filesystem>
#include <memory>
#include <vector>

struct lua_State;

namespace pelvorn::bake {

/// A Lua state in which an asset's source gives the same result every time: it has no clock and no file access,
/// `math.random` starts from a fixed seed, `pairs` visits keys in sorted order and `table.sort` is stable.
class LuaSource {
public:
    /// `require "a.b"` loads a/b.lua from the first of `moduleFolders` that has it.
    explicit LuaSource(const std::vector<std::filesystem::path>& moduleFolders);

    /// For registering functions and reading results. Lua is built as C++, so its errors run destructors.
    lua_State* state() const { return state_.get(); }

    /// Runs the file and leaves `results` of its return values on the stack. Throws `std::runtime_error` with the
    /// file, the line and the reason.
    void run(const std::filesystem::path& file, int results = 0);

private:
    std::unique_ptr<lua_State, void (*)(lua_State*)> state_;
};

} // namespace pelvorn::bake
