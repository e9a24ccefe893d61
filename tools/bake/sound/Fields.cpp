/*
 * Reads Lua tables strictly, turning wrong types, values out of range and misspelt names into
 * errors that tell where they occurred. A reader callback asks for fields by name, and each
 * request is recorded on its way through one lookup. When the callback returns, a key left in the
 * table that was not requested is rejected. Values pass through the Lua stack, so each method has
 * to leave it as high as it found it.
 */
#include "bake/sound/Fields.h"

#include <fmt/format.h>
#include <lua.hpp>

#include <stdexcept>

namespace pelvorn::bake {
namespace {

constexpr Range GLIDE_SECONDS{0, 600};

void require(bool condition, const char* key, const char* expectation) {
    if (!condition) {
        throw std::runtime_error(fmt::format("'{}' must be {}", key, expectation));
    }
}

// Anything but a table counts as empty, so callers can reject a wrong type and an empty list with
// one check.
lua_Integer topLength(lua_State* lua) {
    return lua_istable(lua, -1) ? static_cast<lua_Integer>(lua_rawlen(lua, -1)) : 0;
}

} // namespace

// Nested calls build the path from the inside out, as each level puts its place before the message
// so far. Exceptions other than runtime errors pass unchanged.
void within(const std::string& place, const std::function<void()>& action) {
    try {
        action();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(place + ": " + error.what());
    }
}

// Keeps the absolute position of the table, which stays right while values are pushed above it.
Fields::Fields(lua_State* lua) : lua_(lua), index_(lua_gettop(lua)) {}

void Fields::read(lua_State* lua, const Reader& reader) {
    if (!lua_istable(lua, -1)) {
        throw std::runtime_error("must be a table");
    }
    Fields fields(lua);
    reader(fields);
    fields.rejectUnasked();
    // Drops the table together with anything still above it.
    lua_settop(lua, fields.index_ - 1);
}

void Fields::readEach(lua_State* lua, const std::string& noun, const Reader& reader) {
    const lua_Integer count = topLength(lua);
    if (count == 0) {
        throw std::runtime_error(fmt::format("expected a list of at least one {}", noun));
    }
    for (lua_Integer position = 1; position <= count; ++position) {
        lua_rawgeti(lua, -1, position);
        // Reading pops the item, so the list is on top again for the next round.
        within(fmt::format("{} {}", noun, position), [&] { read(lua, reader); });
    }
    lua_pop(lua, 1);
}

bool Fields::has(const char* key) {
    const bool present = push(key) != LUA_TNIL;
    lua_pop(lua_, 1);
    return present;
}

std::string Fields::text(const char* key) {
    // Compares the exact type, because Lua would readily convert a number to a text.
    require(push(key) == LUA_TSTRING, key, "a text");
    std::string value = lua_tostring(lua_, -1);
    lua_pop(lua_, 1);
    return value;
}

double Fields::number(const char* key, Range range, std::optional<double> fallback) {
    // The fallback stands in for a missing field only; a present one of the wrong type still
    // fails. It is not checked against the range, so it may lie outside.
    if (fallback && !has(key)) {
        return *fallback;
    }
    push(key);
    return popNumber(key, range);
}

std::vector<double> Fields::numbers(const char* key, Range range) {
    push(key);
    require(topLength(lua_) > 0, key, "a list of numbers");
    std::vector<double> values;
    for (lua_Integer position = 1; position <= topLength(lua_); ++position) {
        lua_rawgeti(lua_, -1, position);
        values.push_back(popNumber(key, range));
    }
    lua_pop(lua_, 1);
    return values;
}

Curve Fields::curve(const char* key, Range range, std::optional<double> fallback) {
    // A plain number, or nothing, is left to number(), which looks the field up again and applies
    // the fallback.
    if (push(key) != LUA_TTABLE) {
        lua_pop(lua_, 1);
        return {number(key, range, fallback)};
    }
    const lua_Integer count = topLength(lua_);
    // {440, 0.5, 220} has three items: start at 440, then glide to 220 in 0.5 seconds. An empty
    // list fails too, as 0 is even.
    require(count % 2 == 1, key, "a first value, then pairs of seconds and value");
    const auto item = [&](lua_Integer position, Range allowed) {
        lua_rawgeti(lua_, -1, position);
        return popNumber(key, allowed);
    };
    Curve curve{item(1, range)};
    for (lua_Integer position = 2; position < count; position += 2) {
        curve.glides.push_back({item(position, GLIDE_SECONDS), item(position + 1, range)});
    }
    lua_pop(lua_, 1);
    return curve;
}

void Fields::table(const char* key, const Reader& reader) {
    if (has(key)) {
        push(key);
        within(key, [&] { read(lua_, reader); });
    }
}

// A missing field counts as an empty list and is therefore an error, unlike in table().
void Fields::tables(const char* key, const std::string& noun, const Reader& reader) {
    push(key);
    readEach(lua_, noun, reader);
}

// Every lookup by name must come through here, or rejectUnasked() would refuse the field. The raw
// access ignores metatables.
int Fields::push(const char* key) {
    asked_.emplace(key);
    lua_pushstring(lua_, key);
    return lua_rawget(lua_, index_);
}

double Fields::popNumber(const char* key, Range range) {
    require(lua_type(lua_, -1) == LUA_TNUMBER, key, "a number");
    const double value = lua_tonumber(lua_, -1);
    lua_pop(lua_, 1);
    // Phrased as a negation so that NaN, for which both comparisons are false, is refused as well.
    if (!(value >= range.least && value <= range.most)) {
        throw std::runtime_error(fmt::format("'{}' is {}, outside {} to {}", key, value, range.least, range.most));
    }
    return value;
}

void Fields::rejectUnasked() const {
    for (lua_pushnil(lua_); lua_next(lua_, index_) != 0; lua_pop(lua_, 2)) {
        // Converts a copy of the key, since changing the key itself would confuse lua_next. The
        // loop then pops the copy and the value and leaves the key for the next step.
        const std::string key = luaL_tolstring(lua_, -2, nullptr);
        if (!asked_.contains(key)) {
            throw std::runtime_error(fmt::format("unknown field '{}'", key));
        }
    }
}

} // namespace pelvorn::bake
