/*
 * Matches a pattern by recursive backtracking. `matchAt` resets the state and enters `match`; the
 * helpers that must try alternatives or undo a capture call `match` again on the rest of the
 * pattern, and its non-null result is the end of the whole match, not of one item. Captures form a
 * stack in `captures_` up to `level_`, which a failed branch restores before it returns. Null
 * means no match here, while a malformed pattern raises a Lua error and does not return. The push
 * methods read that stack, so they belong before the next `matchAt`.
 */
#include "platform/script/PatternMatcher.h"

#include <cctype>
#include <cstring>

#include <lua.hpp>

namespace pelvorn {

namespace {

constexpr char ESCAPE = '%';
/// Nested items and captures, as Lua's own matcher allows.
constexpr int MAX_DEPTH = 200;
// Both marks stand in `Capture::length` and are negative, so no real length can equal them.
constexpr std::ptrdiff_t UNFINISHED = -1;
constexpr std::ptrdiff_t POSITION = -2;

// The <cctype> functions are undefined for negative values, which a plain `char` above 127 can
// have.
int byteOf(char c) {
    return static_cast<unsigned char>(c);
}

// An upper-case letter negates its class: `%D` accepts "x" because `isdigit` fails. A character
// that names no class stands for itself, so `%.` is a plain dot.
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

} // namespace

PatternMatcher::PatternMatcher(StepCounter& steps, std::string_view text, std::string_view pattern)
    : steps_(steps), lua_(steps.lua()), textBegin_(text.data()), textEnd_(text.data() + text.size()),
      patternBegin_(pattern.data()), patternEnd_(pattern.data() + pattern.size()) {}

const char* PatternMatcher::matchAt(const char* s) {
    // Starting afresh lets one matcher try many positions, and also repairs `depth_` after a Lua
    // error that skipped the increment in `match`.
    level_ = 0;
    depth_ = MAX_DEPTH;
    return match(s, patternBegin_);
}

int PatternMatcher::pushCaptures(const char* s, const char* e) {
    // With no captures and a null `s` nothing is pushed.
    const int count = level_ == 0 && s ? 1 : level_;
    luaL_checkstack(lua_, count, "too many captures");
    for (int i = 0; i < count; ++i) {
        pushCapture(i, s, e);
    }
    return count;
}

void PatternMatcher::pushCapture(int i, const char* s, const char* e) {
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
        // Lua positions count from 1, so an empty capture `()` at the start of the text gives 1.
        lua_pushinteger(lua_, capture.start - textBegin_ + 1);
    } else {
        lua_pushlstring(lua_, capture.start, static_cast<std::size_t>(capture.length));
    }
}

const char* PatternMatcher::match(const char* s, const char* p) {
    // The budget counts nested calls, not calls in total, as each return gives its unit back. The
    // 201st nested call raises the error.
    if (depth_-- == 0) {
        luaL_error(lua_, "pattern too complex");
    }
    s = matchHere(s, p);
    ++depth_;
    return s;
}

// Items with a single way to match advance `s` and `p` in this loop without using depth. Only
// captures and repeated items recurse, because they may have to come back and try something else.
const char* PatternMatcher::matchHere(const char* s, const char* p) {
    for (;;) {
        steps_.count(1);
        if (p == patternEnd_) {
            return s;
        }
        switch (*p) {
        case '(':
            return p[1] == ')' ? startCapture(s, p + 2, POSITION) : startCapture(s, p + 1, UNFINISHED);
        case ')':
            return endCapture(s, p + 1);
        case '$':
            // A "$" is an anchor only as the last character; elsewhere it falls through to the
            // ordinary items and matches itself.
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
                // Skips "%b" and its two delimiters.
                p += 4;
                continue;
            }
            if (p[1] == 'f') {
                p = matchFrontier(s, p + 2);
                if (!p) {
                    return nullptr;
                }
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
            // These suffixes accept zero repeats, so the item is skipped: "a*b" on "b" goes on
            // with "b". At the pattern's end `*itemEnd` reads the terminating zero byte, which is
            // no suffix.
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
            // One repeat has just matched, so the search for more starts after it.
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

/// `p` is just past the "%f". Where the pattern goes on, or null when `s` is not at the set's frontier.
const char* PatternMatcher::matchFrontier(const char* s, const char* p) {
    if (*p != '[') {
        luaL_error(lua_, "missing '[' after '%%f' in pattern");
    }
    const char* setEnd = classEnd(p);
    // The start of the text counts as preceded by a zero byte, and at the end `*s` reads the
    // terminator. So "%f[%w]" matches before the "h" of "hi", and "%f[%W]" matches after the "i".
    const char previous = s == textBegin_ ? '\0' : s[-1];
    if (isInSet(byteOf(previous), p, setEnd - 1) || !isInSet(byteOf(*s), p, setEnd - 1)) {
        return nullptr;
    }
    return setEnd;
}

bool PatternMatcher::matchesOne(const char* s, const char* p, const char* itemEnd) {
    if (s >= textEnd_) {
        return false;
    }
    steps_.count(1);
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
bool PatternMatcher::isInSet(int c, const char* p, const char* setEnd) {
    // `isIn` is the answer for a character that the set lists; "^" swaps it, and running off the
    // end gives the opposite.
    bool isIn = true;
    if (p[1] == '^') {
        isIn = false;
        ++p;
    }
    while (++p < setEnd) {
        steps_.count(1);
        if (*p == ESCAPE) {
            ++p;
            if (isInClass(c, byteOf(*p))) {
                // An escape is tested before a range, so `%` never starts one. In "[a-]" the "-"
                // has no character after it before the bracket, so it is literal.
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
const char* PatternMatcher::classEnd(const char* p) {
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
        // The body runs before the test, so a "]" right after "[" or "[^" belongs to the set:
        // "[]]" matches "]".
        do {
            steps_.count(1);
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

// Takes as many repeats as it can, then gives them back one by one until the rest matches. For
// "a*ab" on "aab" it counts 2, fails on the rest, and succeeds with 1.
const char* PatternMatcher::matchMost(const char* s, const char* p, const char* itemEnd) {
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

const char* PatternMatcher::matchFewest(const char* s, const char* p, const char* itemEnd) {
    // Tries the rest first and takes one more character only when that fails, which gives the
    // shortest match.
    for (;; ++s) {
        if (const char* end = match(s, itemEnd + 1)) {
            return end;
        }
        if (!matchesOne(s, p, itemEnd)) {
            return nullptr;
        }
    }
}

const char* PatternMatcher::startCapture(const char* s, const char* p, std::ptrdiff_t kind) {
    if (level_ >= MAX_CAPTURES) {
        luaL_error(lua_, "too many captures");
    }
    // The kind is stored as the length: `UNFINISHED` until `endCapture` replaces it, or `POSITION`
    // for good.
    captures_[level_++] = {s, kind};
    const char* end = match(s, p);
    if (!end) {
        // Frees the slot, so that another branch numbers its captures from the same level.
        --level_;
    }
    return end;
}

const char* PatternMatcher::endCapture(const char* s, const char* p) {
    Capture& capture = captures_[captureToClose()];
    capture.length = s - capture.start;
    const char* end = match(s, p);
    if (!end) {
        // Opens the capture again, since a shorter or longer repeat inside it may reach this ")"
        // with another `s`.
        capture.length = UNFINISHED;
    }
    return end;
}

int PatternMatcher::captureToClose() {
    // The innermost open capture closes first: in "((a)b)" the first ")" ends capture 2. Position
    // captures are passed over, as they have no ")" pending.
    for (int i = level_ - 1; i >= 0; --i) {
        if (captures_[i].length == UNFINISHED) {
            return i;
        }
    }
    return luaL_error(lua_, "invalid pattern capture");
}

const char* PatternMatcher::matchBalance(const char* s, const char* p) {
    if (p >= patternEnd_ - 1) {
        luaL_error(lua_, "malformed pattern (missing arguments to '%%b')");
    }
    if (*s != *p) {
        return nullptr;
    }
    const char open = p[0], close = p[1];
    int depth = 1;
    while (++s < textEnd_) {
        steps_.count(1);
        // The closing character is tested first, so that equal delimiters work: "%b||" ends at the
        // second "|". With "%b()" on "(a(b)c)" the depth runs 1, 2, 1, 0 and the match takes in
        // all seven characters.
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

const char* PatternMatcher::matchCapture(const char* s, int digit) {
    const int i = digit - '1';
    // "%1" is index 0, so "%0" gives -1 and raises the error, as does a capture that is still
    // open.
    if (i < 0 || i >= level_ || captures_[i].length == UNFINISHED) {
        luaL_error(lua_, "invalid capture index %%%d", i + 1);
    }
    // A position capture's -2 becomes a huge unsigned length here, so a reference to one fails the
    // next test and does not match.
    const auto length = static_cast<std::size_t>(captures_[i].length);
    if (static_cast<std::size_t>(textEnd_ - s) < length) {
        return nullptr;
    }
    // The whole comparison is charged before `memcmp` runs, as it cannot be interrupted.
    steps_.count(static_cast<std::int64_t>(length));
    return std::memcmp(captures_[i].start, s, length) == 0 ? s + length : nullptr;
}

} // namespace pelvorn
