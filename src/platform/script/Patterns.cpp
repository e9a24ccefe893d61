#include "platform/script/Patterns.h"

#include "platform/script/LuaRuntime.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>

#include <lua.hpp>

namespace pelvorn {

namespace {

constexpr char ESCAPE = '%';
constexpr std::string_view SPECIALS = "^$*+?.([%-";
constexpr int MAX_CAPTURES = 32;
/// Nested items and captures, as Lua's own matcher allows.
constexpr int MAX_DEPTH = 200;
constexpr std::ptrdiff_t UNFINISHED = -1;
constexpr std::ptrdiff_t POSITION = -2;
/// A step (one character tried against one item) takes about as long as an instruction.
constexpr std::int64_t STEPS_PER_INSTRUCTION = 1;
/// Steps are paid for in batches, so that counting them costs little.
constexpr std::int64_t STEPS_PER_CHARGE = 1024;

int byteOf(char c) {
    return static_cast<unsigned char>(c);
}

bool isInClass(int c, int letter) {
    bool found = false;
    switch (std::tolower(letter)) {
    case 'a':
        found = std::isalpha(c);
        break;
    case 'c':
        found = std::iscntrl(c);
        break;
    case 'd':
        found = std::isdigit(c);
        break;
    case 'g':
        found = std::isgraph(c);
        break;
    case 'l':
        found = std::islower(c);
        break;
    case 'p':
        found = std::ispunct(c);
        break;
    case 's':
        found = std::isspace(c);
        break;
    case 'u':
        found = std::isupper(c);
        break;
    case 'w':
        found = std::isalnum(c);
        break;
    case 'x':
        found = std::isxdigit(c);
        break;
    case 'z': // Lua's library still knows the zero byte by this letter.
        found = c == 0;
        break;
    default:
        return letter == c;
    }
    return std::isupper(letter) ? !found : found;
}

/// Lua's rule for where a search starts: from 1, and from the end when negative.
std::size_t startOf(lua_Integer position, std::size_t length) {
    if (position > 0) {
        return static_cast<std::size_t>(position);
    }
    if (position == 0 || position < -static_cast<lua_Integer>(length)) {
        return 1;
    }
    return length + static_cast<std::size_t>(position) + 1;
}

/// One search of a pattern in a text, both Lua strings (so each is followed by a zero byte, which the rules read).
class Matcher {
public:
    Matcher(lua_State* lua, std::string_view text, std::string_view pattern)
        : lua_(lua), textBegin_(text.data()), textEnd_(text.data() + text.size()),
          patternEnd_(pattern.data() + pattern.size()) {}

    const char* textEnd() const { return textEnd_; }

    /// Where a match of `pattern` that starts at `s` ends, or null.
    const char* matchAt(const char* s, const char* pattern) {
        level_ = 0;
        depth_ = MAX_DEPTH;
        return match(s, pattern);
    }

    /// Charges what is left over; the search is done.
    void pay() {
        LuaRuntime::of(lua_).charge(lua_, steps_ / STEPS_PER_INSTRUCTION);
        steps_ = 0;
    }

    void count(std::int64_t steps) {
        steps_ += steps;
        if (steps_ >= STEPS_PER_CHARGE) {
            pay();
        }
    }

    /// The captures, or the whole match when there are none and `s` is given.
    int pushCaptures(const char* s, const char* e) {
        const int count = level_ == 0 && s ? 1 : level_;
        luaL_checkstack(lua_, count, "too many captures");
        for (int i = 0; i < count; ++i) {
            pushCapture(i, s, e);
        }
        return count;
    }

    void pushCapture(int i, const char* s, const char* e) {
        if (i >= level_) {
            if (i != 0) {
                luaL_error(lua_, "invalid capture index %%%d", i + 1);
            }
            lua_pushlstring(lua_, s, static_cast<std::size_t>(e - s));
            return;
        }
        const Capture& capture = captures_[i];
        if (capture.length == UNFINISHED) {
            luaL_error(lua_, "unfinished capture");
        }
        if (capture.length == POSITION) {
            lua_pushinteger(lua_, capture.start - textBegin_ + 1);
        } else {
            lua_pushlstring(lua_, capture.start, static_cast<std::size_t>(capture.length));
        }
    }

    /// Appends what replaces the match from `s` to `e`: the replacement at index 3 of the stack, which is a text, a
    /// table or a function. Returns whether the match is replaced.
    bool addReplacement(luaL_Buffer& buffer, const char* s, const char* e, int kind) {
        count(e - s);
        if (kind == LUA_TFUNCTION) {
            lua_pushvalue(lua_, 3);
            lua_call(lua_, pushCaptures(s, e), 1);
        } else if (kind == LUA_TTABLE) {
            pushCapture(0, s, e);
            lua_gettable(lua_, 3);
        } else {
            addExpanded(buffer, s, e);
            return true;
        }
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
    struct Capture {
        const char* start = nullptr;
        std::ptrdiff_t length = 0;
    };

    const char* match(const char* s, const char* p) {
        if (depth_-- == 0) {
            luaL_error(lua_, "pattern too complex");
        }
        s = matchHere(s, p);
        ++depth_;
        return s;
    }

    const char* matchHere(const char* s, const char* p) {
        for (;;) {
            count(1);
            if (p == patternEnd_) {
                return s;
            }
            switch (*p) {
            case '(':
                return p[1] == ')' ? startCapture(s, p + 2, POSITION) : startCapture(s, p + 1, UNFINISHED);
            case ')':
                return endCapture(s, p + 1);
            case '$':
                if (p + 1 == patternEnd_) {
                    return s == textEnd_ ? s : nullptr;
                }
                break;
            case ESCAPE:
                if (p[1] == 'b') {
                    s = matchBalance(s, p + 2);
                    if (!s) {
                        return nullptr;
                    }
                    p += 4;
                    continue;
                }
                if (p[1] == 'f') {
                    p += 2;
                    if (*p != '[') {
                        luaL_error(lua_, "missing '[' after '%%f' in pattern");
                    }
                    const char* setEnd = classEnd(p);
                    const char previous = s == textBegin_ ? '\0' : s[-1];
                    if (isInSet(byteOf(previous), p, setEnd - 1) || !isInSet(byteOf(*s), p, setEnd - 1)) {
                        return nullptr;
                    }
                    p = setEnd;
                    continue;
                }
                if (std::isdigit(byteOf(p[1]))) {
                    s = matchCapture(s, byteOf(p[1]));
                    if (!s) {
                        return nullptr;
                    }
                    p += 2;
                    continue;
                }
                break;
            default:
                break;
            }
            const char* itemEnd = classEnd(p);
            if (!matchesOne(s, p, itemEnd)) {
                if (*itemEnd == '*' || *itemEnd == '?' || *itemEnd == '-') {
                    p = itemEnd + 1;
                    continue;
                }
                return nullptr;
            }
            switch (*itemEnd) {
            case '?':
                if (const char* end = match(s + 1, itemEnd + 1)) {
                    return end;
                }
                p = itemEnd + 1;
                continue;
            case '+':
                return matchMost(s + 1, p, itemEnd);
            case '*':
                return matchMost(s, p, itemEnd);
            case '-':
                return matchFewest(s, p, itemEnd);
            default:
                ++s;
                p = itemEnd;
                continue;
            }
        }
    }

    bool matchesOne(const char* s, const char* p, const char* itemEnd) {
        if (s >= textEnd_) {
            return false;
        }
        count(1);
        const int c = byteOf(*s);
        switch (*p) {
        case '.':
            return true;
        case ESCAPE:
            return isInClass(c, byteOf(p[1]));
        case '[':
            return isInSet(c, p, itemEnd - 1);
        default:
            return byteOf(*p) == c;
        }
    }

    /// `p` is at the "[" and `setEnd` at the "]".
    bool isInSet(int c, const char* p, const char* setEnd) {
        bool isIn = true;
        if (p[1] == '^') {
            isIn = false;
            ++p;
        }
        while (++p < setEnd) {
            count(1);
            if (*p == ESCAPE) {
                ++p;
                if (isInClass(c, byteOf(*p))) {
                    return isIn;
                }
            } else if (p[1] == '-' && p + 2 < setEnd) {
                p += 2;
                if (byteOf(p[-2]) <= c && c <= byteOf(*p)) {
                    return isIn;
                }
            } else if (byteOf(*p) == c) {
                return isIn;
            }
        }
        return !isIn;
    }

    /// Just past the single-character item at `p`.
    const char* classEnd(const char* p) {
        switch (*p++) {
        case ESCAPE:
            if (p == patternEnd_) {
                luaL_error(lua_, "malformed pattern (ends with '%%')");
            }
            return p + 1;
        case '[':
            if (*p == '^') {
                ++p;
            }
            do {
                count(1);
                if (p == patternEnd_) {
                    luaL_error(lua_, "malformed pattern (missing ']')");
                }
                if (*p++ == ESCAPE && p < patternEnd_) {
                    ++p;
                }
            } while (*p != ']');
            return p + 1;
        default:
            return p;
        }
    }

    const char* matchMost(const char* s, const char* p, const char* itemEnd) {
        std::ptrdiff_t repeats = 0;
        while (matchesOne(s + repeats, p, itemEnd)) {
            ++repeats;
        }
        for (; repeats >= 0; --repeats) {
            if (const char* end = match(s + repeats, itemEnd + 1)) {
                return end;
            }
        }
        return nullptr;
    }

    const char* matchFewest(const char* s, const char* p, const char* itemEnd) {
        for (;; ++s) {
            if (const char* end = match(s, itemEnd + 1)) {
                return end;
            }
            if (!matchesOne(s, p, itemEnd)) {
                return nullptr;
            }
        }
    }

    const char* startCapture(const char* s, const char* p, std::ptrdiff_t kind) {
        if (level_ >= MAX_CAPTURES) {
            luaL_error(lua_, "too many captures");
        }
        captures_[level_++] = {s, kind};
        const char* end = match(s, p);
        if (!end) {
            --level_;
        }
        return end;
    }

    const char* endCapture(const char* s, const char* p) {
        Capture& capture = captures_[captureToClose()];
        capture.length = s - capture.start;
        const char* end = match(s, p);
        if (!end) {
            capture.length = UNFINISHED;
        }
        return end;
    }

    int captureToClose() {
        for (int i = level_ - 1; i >= 0; --i) {
            if (captures_[i].length == UNFINISHED) {
                return i;
            }
        }
        return luaL_error(lua_, "invalid pattern capture");
    }

    const char* matchBalance(const char* s, const char* p) {
        if (p >= patternEnd_ - 1) {
            luaL_error(lua_, "malformed pattern (missing arguments to '%%b')");
        }
        if (*s != *p) {
            return nullptr;
        }
        const char open = p[0], close = p[1];
        int depth = 1;
        while (++s < textEnd_) {
            count(1);
            if (*s == close) {
                if (--depth == 0) {
                    return s + 1;
                }
            } else if (*s == open) {
                ++depth;
            }
        }
        return nullptr;
    }

    const char* matchCapture(const char* s, int digit) {
        const int i = digit - '1';
        if (i < 0 || i >= level_ || captures_[i].length == UNFINISHED) {
            luaL_error(lua_, "invalid capture index %%%d", i + 1);
        }
        const auto length = static_cast<std::size_t>(captures_[i].length);
        if (static_cast<std::size_t>(textEnd_ - s) < length) {
            return nullptr;
        }
        count(static_cast<std::int64_t>(length));
        return std::memcmp(captures_[i].start, s, length) == 0 ? s + length : nullptr;
    }

    /// A replacement text, with "%0" to "%9" for the match and its captures and "%%" for the sign.
    void addExpanded(luaL_Buffer& buffer, const char* s, const char* e) {
        std::size_t length = 0;
        const char* rest = lua_tolstring(lua_, 3, &length);
        count(static_cast<std::int64_t>(length));
        while (const auto* sign = static_cast<const char*>(std::memchr(rest, ESCAPE, length))) {
            luaL_addlstring(&buffer, rest, static_cast<std::size_t>(sign - rest));
            const char code = sign[1];
            if (code == ESCAPE) {
                luaL_addchar(&buffer, ESCAPE);
            } else if (code == '0') {
                luaL_addlstring(&buffer, s, static_cast<std::size_t>(e - s));
            } else if (std::isdigit(byteOf(code))) {
                pushCapture(code - '1', s, e);
                luaL_tolstring(lua_, -1, nullptr);
                lua_remove(lua_, -2);
                luaL_addvalue(&buffer);
            } else {
                luaL_error(lua_, "invalid use of '%c' in replacement string", ESCAPE);
            }
            length -= static_cast<std::size_t>(sign + 2 - rest);
            rest = sign + 2;
        }
        luaL_addlstring(&buffer, rest, length);
    }

    lua_State* lua_;
    const char* textBegin_;
    const char* textEnd_;
    const char* patternEnd_;
    int level_ = 0;
    int depth_ = MAX_DEPTH;
    std::int64_t steps_ = 0;
    Capture captures_[MAX_CAPTURES];
};

std::string_view textAt(lua_State* lua, int index) {
    std::size_t length = 0;
    const char* text = luaL_checklstring(lua, index, &length);
    return {text, length};
}

/// A search for the text itself, charged for the bytes that it compares and, by the step, for those it skips.
int findPlain(lua_State* lua, std::string_view text, std::string_view wanted, std::size_t from) {
    constexpr std::size_t SKIPPED_PER_STEP = 16;
    Matcher matcher(lua, text, wanted);
    for (std::size_t at = from; at + wanted.size() <= text.size(); ++at) {
        if (!wanted.empty()) {
            const void* first = std::memchr(text.data() + at, wanted[0], text.size() - wanted.size() + 1 - at);
            const std::size_t next =
                first ? static_cast<std::size_t>(static_cast<const char*>(first) - text.data()) : text.size();
            matcher.count(1 + static_cast<std::int64_t>((next - at) / SKIPPED_PER_STEP));
            if (!first) {
                break;
            }
            at = next;
        }
        const auto compared =
            std::mismatch(wanted.begin(), wanted.end(), text.begin() + static_cast<std::ptrdiff_t>(at));
        matcher.count(1 + (compared.first - wanted.begin()));
        if (compared.first == wanted.end()) {
            matcher.pay();
            lua_pushinteger(lua, static_cast<lua_Integer>(at + 1));
            lua_pushinteger(lua, static_cast<lua_Integer>(at + wanted.size()));
            return 2;
        }
    }
    matcher.pay();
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
    Matcher matcher(lua, text, pattern);
    const char* start = text.data() + from;
    do {
        if (const char* end = matcher.matchAt(start, pattern.data())) {
            matcher.pay();
            if (!isFind) {
                return matcher.pushCaptures(start, end);
            }
            lua_pushinteger(lua, start - text.data() + 1);
            lua_pushinteger(lua, end - text.data());
            return 2 + matcher.pushCaptures(nullptr, nullptr);
        }
    } while (start++ < matcher.textEnd() && !isAnchored);
    matcher.pay();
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
constexpr std::size_t NO_MATCH = std::string_view::npos;

int nextMatch(lua_State* lua) {
    const std::string_view text = textAt(lua, lua_upvalueindex(1));
    const std::string_view pattern = textAt(lua, lua_upvalueindex(2));
    auto& iteration = *static_cast<Iteration*>(lua_touserdata(lua, lua_upvalueindex(3)));
    Matcher matcher(lua, text, pattern);
    for (std::size_t at = iteration.next; at <= text.size(); ++at) {
        const char* start = text.data() + at;
        const char* end = matcher.matchAt(start, pattern.data());
        if (end && static_cast<std::size_t>(end - text.data()) != iteration.lastMatch) {
            iteration.next = iteration.lastMatch = static_cast<std::size_t>(end - text.data());
            matcher.pay();
            return matcher.pushCaptures(start, end);
        }
    }
    matcher.pay();
    return 0;
}

int gmatch(lua_State* lua) {
    const std::size_t length = textAt(lua, 1).size();
    textAt(lua, 2);
    const std::size_t from = std::min(startOf(luaL_optinteger(lua, 3, 1), length) - 1, length + 1);
    lua_settop(lua, 2);
    new (lua_newuserdatauv(lua, sizeof(Iteration), 0)) Iteration{from, NO_MATCH};
    lua_pushcclosure(lua, nextMatch, 3);
    return 1;
}

int gsub(lua_State* lua) {
    const std::string_view text = textAt(lua, 1);
    std::string_view pattern = textAt(lua, 2);
    const int kind = lua_type(lua, 3);
    const lua_Integer most = luaL_optinteger(lua, 4, static_cast<lua_Integer>(text.size()) + 1);
    luaL_argexpected(lua, kind == LUA_TNUMBER || kind == LUA_TSTRING || kind == LUA_TFUNCTION || kind == LUA_TTABLE, 3,
                     "string/function/table");
    const bool isAnchored = pattern.starts_with('^');
    pattern.remove_prefix(isAnchored ? 1 : 0);
    luaL_Buffer buffer;
    luaL_buffinit(lua, &buffer);
    Matcher matcher(lua, text, pattern);
    const char* source = text.data();
    const char* lastMatch = nullptr;
    lua_Integer replaced = 0;
    bool isChanged = false;
    while (replaced < most) {
        const char* end = matcher.matchAt(source, pattern.data());
        if (end && end != lastMatch) {
            ++replaced;
            isChanged = matcher.addReplacement(buffer, source, end, kind) || isChanged;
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
    matcher.pay();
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
    lua_getglobal(lua, LUA_STRLIBNAME);
    luaL_setfuncs(lua, SEARCHES, 0);
    lua_pop(lua, 1);
}

} // namespace pelvorn
