/*
 * Runs a script's pattern searches and charges their work to the script as they go. `find` and
 * `match` share one search, which compares plain bytes when `find` gets a pattern without special
 * characters; otherwise a PatternMatcher is tried at one start after another. Each search has its
 * own StepCounter, shared with the matcher and with the replacements of `gsub`, and pays what is
 * left when it ends. `gmatch` only prepares a closure, whose progress between calls lives in a
 * userdata.
 */
#include "platform/script/Patterns.h"

#include "platform/script/PatternMatcher.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>

#include <lua.hpp>

namespace pelvorn {

namespace {

constexpr char ESCAPE = '%';
constexpr std::string_view SPECIALS = "^$*+?.([%-";

/// Lua's rule for where a search starts: from 1, and from the end when negative.
std::size_t startOf(lua_Integer position, std::size_t length) {
    if (position > 0) {
        return static_cast<std::size_t>(position);
    }
    if (position == 0 || position < -static_cast<lua_Integer>(length)) {
        return 1;
    }
    // The negative position wraps round as an unsigned number and the sum wraps back: -2 in a text
    // of 5 gives 4.
    return length + static_cast<std::size_t>(position) + 1;
}

/// What replaces each match of `gsub`: the replacement at index 3 of the stack, which is a text (or a number), a
/// table or a function.
class Replacement {
public:
    Replacement(StepCounter& steps, PatternMatcher& matcher, int kind)
        : steps_(steps), matcher_(matcher), lua_(steps.lua()), kind_(kind) {}

    /// Appends what replaces the match from `s` to `e`. Returns whether the match is replaced.
    bool add(luaL_Buffer& buffer, const char* s, const char* e) {
        steps_.count(e - s);
        if (kind_ == LUA_TFUNCTION) {
            lua_pushvalue(lua_, 3);
            lua_call(lua_, matcher_.pushCaptures(s, e), 1);
        } else if (kind_ == LUA_TTABLE) {
            matcher_.pushCapture(0, s, e);
            lua_gettable(lua_, 3);
        } else {
            addExpanded(buffer, s, e);
            return true;
        }
        // Nil and false keep the match as it stands. The value is popped before the text is added,
        // since a luaL_Buffer may keep its storage on top of the stack.
        if (!lua_toboolean(lua_, -1)) {
            lua_pop(lua_, 1);
            luaL_addlstring(&buffer, s, static_cast<std::size_t>(e - s));
            return false;
        }
        if (!lua_isstring(lua_, -1)) {
            luaL_error(lua_, "invalid replacement value (a %s)", luaL_typename(lua_, -1));
        }
        luaL_addvalue(&buffer);
        return true;
    }

private:
    /// A replacement text, with "%0" to "%9" for the match and its captures and "%%" for the sign.
    void addExpanded(luaL_Buffer& buffer, const char* s, const char* e) {
        std::size_t length = 0;
        const char* rest = lua_tolstring(lua_, 3, &length);
        steps_.count(static_cast<std::int64_t>(length));
        while (const auto* sign = static_cast<const char*>(std::memchr(rest, ESCAPE, length))) {
            luaL_addlstring(&buffer, rest, static_cast<std::size_t>(sign - rest));
            // A lone '%' at the end reads the zero byte that Lua keeps after a string, and so ends
            // in the error below.
            const char code = sign[1];
            if (code == ESCAPE) {
                luaL_addchar(&buffer, ESCAPE);
            } else if (code == '0') {
                luaL_addlstring(&buffer, s, static_cast<std::size_t>(e - s));
            } else if (std::isdigit(static_cast<unsigned char>(code))) {
                matcher_.pushCapture(code - '1', s, e);
                // A capture can be a position, which is a number. Its text is pushed above it and
                // the capture removed, which leaves one value for the buffer to pop.
                luaL_tolstring(lua_, -1, nullptr);
                lua_remove(lua_, -2);
                luaL_addvalue(&buffer);
            } else {
                luaL_error(lua_, "invalid use of '%c' in replacement string", ESCAPE);
            }
            // Goes past the sign and its code: in "a%1b" the sign is at 1, so 3 of the 4 bytes are
            // done and "b" is left.
            length -= static_cast<std::size_t>(sign + 2 - rest);
            rest = sign + 2;
        }
        luaL_addlstring(&buffer, rest, length);
    }

    StepCounter& steps_;
    PatternMatcher& matcher_;
    lua_State* lua_;
    int kind_;
};

std::string_view textAt(lua_State* lua, int index) {
    std::size_t length = 0;
    const char* text = luaL_checklstring(lua, index, &length);
    return {text, length};
}

/// A search for the text itself, charged for the bytes that it compares and, by the step, for those it skips.
int findPlain(lua_State* lua, std::string_view text, std::string_view wanted, std::size_t from) {
    constexpr std::size_t SKIPPED_PER_STEP = 16;
    StepCounter steps(lua);
    for (std::size_t at = from; at + wanted.size() <= text.size(); ++at) {
        // An empty text has no first byte to look for and matches at once: in "abc" from the start
        // it gives 1 and 0.
        if (!wanted.empty()) {
            // Looks only where the whole wanted text still fits: for 3 bytes in a text of 10, from
            // 0, that is the first 8.
            const void* first = std::memchr(text.data() + at, wanted[0], text.size() - wanted.size() + 1 - at);
            const std::size_t next =
                first ? static_cast<std::size_t>(static_cast<const char*>(first) - text.data()) : text.size();
            steps.count(1 + static_cast<std::int64_t>((next - at) / SKIPPED_PER_STEP));
            if (!first) {
                break;
            }
            at = next;
        }
        const auto compared =
            std::mismatch(wanted.begin(), wanted.end(), text.begin() + static_cast<std::ptrdiff_t>(at));
        steps.count(1 + (compared.first - wanted.begin()));
        if (compared.first == wanted.end()) {
            steps.pay();
            lua_pushinteger(lua, static_cast<lua_Integer>(at + 1));
            lua_pushinteger(lua, static_cast<lua_Integer>(at + wanted.size()));
            return 2;
        }
    }
    steps.pay();
    luaL_pushfail(lua);
    return 1;
}

int search(lua_State* lua, bool isFind) {
    const std::string_view text = textAt(lua, 1);
    std::string_view pattern = textAt(lua, 2);
    const std::size_t from = startOf(luaL_optinteger(lua, 3, 1), text.size()) - 1;
    if (from > text.size()) {
        luaL_pushfail(lua);
        return 1;
    }
    if (isFind && (lua_toboolean(lua, 4) || pattern.find_first_of(SPECIALS) == std::string_view::npos)) {
        return findPlain(lua, text, pattern, from);
    }
    const bool isAnchored = pattern.starts_with('^');
    pattern.remove_prefix(isAnchored ? 1 : 0);
    StepCounter steps(lua);
    PatternMatcher matcher(steps, text, pattern);
    const char* start = text.data() + from;
    // Runs at least once, which is the one try of an anchored pattern, and goes as far as the end
    // of the text, where an empty match can still stand.
    do {
        if (const char* end = matcher.matchAt(start)) {
            steps.pay();
            if (!isFind) {
                return matcher.pushCaptures(start, end);
            }
            lua_pushinteger(lua, start - text.data() + 1);
            lua_pushinteger(lua, end - text.data());
            return 2 + matcher.pushCaptures(nullptr, nullptr);
        }
    } while (start++ < matcher.textEnd() && !isAnchored);
    steps.pay();
    luaL_pushfail(lua);
    return 1;
}

int find(lua_State* lua) {
    return search(lua, true);
}

int match(lua_State* lua) {
    return search(lua, false);
}

/// Where `gmatch` goes on from, and where its last match ended, as offsets in the text.
struct Iteration {
    std::size_t next;
    std::size_t lastMatch;
};
// No match can end at this offset, so even an empty first match is accepted.
constexpr std::size_t NO_MATCH = std::string_view::npos;

int nextMatch(lua_State* lua) {
    const std::string_view text = textAt(lua, lua_upvalueindex(1));
    const std::string_view pattern = textAt(lua, lua_upvalueindex(2));
    auto& iteration = *static_cast<Iteration*>(lua_touserdata(lua, lua_upvalueindex(3)));
    StepCounter steps(lua);
    PatternMatcher matcher(steps, text, pattern);
    for (std::size_t at = iteration.next; at <= text.size(); ++at) {
        const char* start = text.data() + at;
        const char* end = matcher.matchAt(start);
        // A match that ends where the last one did is refused, and the next start is tried. With
        // "%a*" on "ab c" this gives "ab" and "c", without an empty match after each.
        if (end && static_cast<std::size_t>(end - text.data()) != iteration.lastMatch) {
            iteration.next = iteration.lastMatch = static_cast<std::size_t>(end - text.data());
            steps.pay();
            return matcher.pushCaptures(start, end);
        }
    }
    steps.pay();
    return 0;
}

int gmatch(lua_State* lua) {
    const std::size_t length = textAt(lua, 1).size();
    // Raises the error for a wrong type now and not at the first step of the loop, and turns a
    // number into a string in place, so that the closure holds strings.
    textAt(lua, 2);
    const std::size_t from = std::min(startOf(luaL_optinteger(lua, 3, 1), length) - 1, length + 1);
    // Leaves text and pattern below the userdata, the order in which `nextMatch` reads its three
    // upvalues.
    lua_settop(lua, 2);
    new (lua_newuserdatauv(lua, sizeof(Iteration), 0)) Iteration{from, NO_MATCH};
    lua_pushcclosure(lua, nextMatch, 3);
    return 1;
}

int gsub(lua_State* lua) {
    const std::string_view text = textAt(lua, 1);
    std::string_view pattern = textAt(lua, 2);
    const int kind = lua_type(lua, 3);
    // Each place, the end included, gives one match at most, so the default never cuts a search
    // short: "" matches 4 times in "abc".
    const lua_Integer most = luaL_optinteger(lua, 4, static_cast<lua_Integer>(text.size()) + 1);
    luaL_argexpected(lua, kind == LUA_TNUMBER || kind == LUA_TSTRING || kind == LUA_TFUNCTION || kind == LUA_TTABLE, 3,
                     "string/function/table");
    const bool isAnchored = pattern.starts_with('^');
    pattern.remove_prefix(isAnchored ? 1 : 0);
    luaL_Buffer buffer;
    luaL_buffinit(lua, &buffer);
    StepCounter steps(lua);
    PatternMatcher matcher(steps, text, pattern);
    Replacement replacement(steps, matcher, kind);
    const char* source = text.data();
    const char* lastMatch = nullptr;
    lua_Integer replaced = 0;
    bool isChanged = false;
    // Each turn replaces a match, copies one byte or stops. With "b*" and "x" on "abc", the empty
    // match at "a", the "b" and the empty match at the end are replaced, which gives "xaxcx" and
    // 3.
    while (replaced < most) {
        const char* end = matcher.matchAt(source);
        if (end && end != lastMatch) {
            ++replaced;
            // `add` stands first so that it also runs once something has changed.
            isChanged = replacement.add(buffer, source, end) || isChanged;
            source = lastMatch = end;
        } else if (source < matcher.textEnd()) {
            luaL_addchar(&buffer, *source++);
        } else {
            break;
        }
        if (isAnchored) {
            break;
        }
    }
    steps.pay();
    // When every match was kept, the original string is the answer. The count still includes the
    // matches that a table or a function left as they were.
    if (isChanged) {
        luaL_addlstring(&buffer, source, static_cast<std::size_t>(matcher.textEnd() - source));
        luaL_pushresult(&buffer);
    } else {
        lua_pushvalue(lua, 1);
    }
    lua_pushinteger(lua, replaced);
    return 2;
}

} // namespace

void openCountedPatterns(lua_State* lua) {
    constexpr luaL_Reg SEARCHES[] = {{"find", find}, {"match", match}, {"gmatch", gmatch}, {"gsub", gsub}, {}};
    // The string library must be open already. Its own table is changed, so calls such as
    // `text:find(...)` get these versions too.
    lua_getglobal(lua, LUA_STRLIBNAME);
    luaL_setfuncs(lua, SEARCHES, 0);
    lua_pop(lua, 1);
}

} // namespace pelvorn
