#pragma once

#include "platform/script/StepCounter.h"

#include <cstddef>
#include <string_view>

namespace pelvorn {

/// One search of a pattern in a text by the rules of the string library of Lua 5.4 (release 5.4.4, the one that the
/// game links): the same matches and captures, the same limits and the same error messages. It counts every step, so
/// that a search that runs away is stopped as soon as a plain loop would be. Both texts are Lua strings, so each is
/// followed by a zero byte, which the rules read.
class PatternMatcher {
public:
    /// `pattern` without the "^" that anchors a search: the callers handle that.
    PatternMatcher(StepCounter& steps, std::string_view text, std::string_view pattern);

    const char* textBegin() const { return textBegin_; }
    const char* textEnd() const { return textEnd_; }

    /// Where a match of the pattern that starts at `s` ends, or null.
    const char* matchAt(const char* s);

    /// Pushes the captures of the last match, or the whole match from `s` to `e` when there are none and `s` is given.
    /// Returns how many it pushed.
    int pushCaptures(const char* s, const char* e);
    /// Pushes capture `i`, counted from 0; of a match without captures, capture 0 is the whole match.
    void pushCapture(int i, const char* s, const char* e);

private:
    static constexpr int MAX_CAPTURES = 32;

    struct Capture {
        const char* start = nullptr;
        std::ptrdiff_t length = 0;
    };

    const char* match(const char* s, const char* p);
    const char* matchHere(const char* s, const char* p);
    const char* matchFrontier(const char* s, const char* p);
    bool matchesOne(const char* s, const char* p, const char* itemEnd);
    bool isInSet(int c, const char* p, const char* setEnd);
    const char* classEnd(const char* p);
    const char* matchMost(const char* s, const char* p, const char* itemEnd);
    const char* matchFewest(const char* s, const char* p, const char* itemEnd);
    const char* startCapture(const char* s, const char* p, std::ptrdiff_t kind);
    const char* endCapture(const char* s, const char* p);
    int captureToClose();
    const char* matchBalance(const char* s, const char* p);
    const char* matchCapture(const char* s, int digit);

    StepCounter& steps_;
    lua_State* lua_;
    const char* textBegin_;
    const char* textEnd_;
    const char* patternBegin_;
    const char* patternEnd_;
    int level_ = 0;
    int depth_ = 0;
    Capture captures_[MAX_CAPTURES];
};

} // namespace pelvorn
