#pragma once

#include "bake/sound/Curve.h"

#include <functional>
#include <optional>
#include <set>
#include <string>

struct lua_State;

namespace pelvorn::bake {

struct Range {
    double least = 0;
    double most = 0;
};

/// Checked access to the named fields of a Lua table. Whatever is wrong throws, with the way to the field.
class Fields {
public:
    using Reader = std::function<void(Fields&)>;

    /// Pops a table and hands it to `reader`. A field that the reader did not ask for is an error.
    static void read(lua_State* lua, const Reader& reader);

    /// Pops a list of tables and reads each; `noun` is what an error calls one of them.
    static void readEach(lua_State* lua, const std::string& noun, const Reader& reader);

    bool has(const char* key);
    std::string text(const char* key);

    /// A field without a fallback is required.
    double number(const char* key, Range range, std::optional<double> fallback = {});
    std::vector<double> numbers(const char* key, Range range);

    /// A number, or a list: the first value, then the seconds and the target of each glide.
    Curve curve(const char* key, Range range, std::optional<double> fallback = {});

    /// Reads the table in that field, if there is one.
    void table(const char* key, const Reader& reader);
    void tables(const char* key, const std::string& noun, const Reader& reader);

private:
    explicit Fields(lua_State* lua);

    int push(const char* key);
    double popNumber(const char* key, Range range);
    void rejectUnasked() const;

    lua_State* lua_;
    int index_;
    std::set<std::string> asked_;
};

/// Runs `action`, putting `place` before the message of whatever it throws.
void within(const std::string& place, const std::function<void()>& action);

} // namespace pelvorn::bake
