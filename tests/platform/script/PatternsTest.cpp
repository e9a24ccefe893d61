/*
 * Compares the sandbox's pattern searches with those of Lua's standard library by running the same
 * programs in both and matching the answers as text, errors included. One test makes its programs
 * at random: a generator writes a subject, then a pattern that borrows from it, then the remaining
 * arguments. The other builds programs around the limits of nesting and captures and around the
 * edges of sets. Both states must first run the same prelude, since the programs call its
 * functions and take replacements from its table.
 */
#include "platform/Random.h"
#include "platform/script/LuaState.h"
#include "platform/script/Members.h"

#include <gmock/gmock.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <string_view>

namespace pelvorn {

namespace {

/// What both states know before a program runs: a way to show any results as one text, and replacements of each
/// kind that `gsub` takes besides texts.
constexpr std::string_view PRELUDE = R"(
    function show(...)
        local t = table.pack(...)
        for i = 1, t.n do t[i] = type(t[i]) .. ' ' .. tostring(t[i]) end
        return table.concat(t, '|', 1, t.n)
    end
    function all(walk)
        local t = {}
        for k = 1, 40 do
            local found = table.pack(walk())
            if found.n == 0 then break end
            t[k] = show(table.unpack(found, 1, found.n))
        end
        return table.concat(t, ' / ')
    end
    R = {
        function(...) return select('#', ...) .. '<' .. table.concat({...}, ',') .. '>' end,
        function(a)
            if a == 'a' or a == 1 then return nil end
            if a == 'b' then return false end
            return '[' .. tostring(a) .. ']'
        end,
        function(a)
            if a == 'c' then return {} end
            if a == 'x' then error('no x') end
            return #tostring(a)
        end,
        {a = 'A', b = false, c = {}, ab = 2.5, x = true, [1] = 'one', [2] = 'two', [''] = 'empty'},
    }
)";

/// A sandboxed state and a plain one with Lua's whole standard library, which answer the same programs.
class Twins {
public:
    Twins() {
        // Both get the same prelude, so a difference in an answer can come only from the states
        // themselves.
        for (LuaState* lua : {&ours_, &theirs_}) {
            const auto result = lua->run(PRELUDE, "prelude");
            EXPECT_TRUE(result.success) << toValue(result.values).toText();
        }
    }

    /// The sandbox's answer and Lua's own, each as "error: " and the message or as the results.
    std::pair<std::string, std::string> answer(const std::string& program) {
        // The states live on between programs. The programs keep their variables local, so one
        // leaves nothing behind for the next to find.
        return {outcome(ours_.run(program, "test")), outcome(theirs_.run(program, "test"))};
    }

private:
    static std::string outcome(const LuaState::Result& result) {
        return (result.success ? "" : "error: ") + toValue(result.values).toText();
    }

    LuaState ours_;
    LuaState theirs_{LuaState::Trust::Full};
};

/// Any bytes as a Lua literal that shows the printable ones as they are.
std::string literal(std::string_view bytes) {
    std::string text = "\"";
    for (const char c : bytes) {
        // The cast matters for bytes above 127: where char is signed they would be negative, which
        // isprint does not accept.
        if (std::isprint(static_cast<unsigned char>(c)) && c != '"' && c != '\\') {
            text += c;
            continue;
        }
        // Room for the backslash, three digits and the closing zero. There are always three
        // digits, because Lua reads up to three: byte 1 before the character 2 becomes \0012,
        // whereas \12 would be read as the single byte 12.
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\%03u", static_cast<unsigned char>(c));
        text += escaped;
    }
    return text + "\"";
}

/// Calls of `find`, `match`, `gmatch` and `gsub` made at random from the pieces that patterns are made of, malformed
/// ones among them, on short subjects made of the characters that those patterns look for.
class Calls {
public:
    explicit Calls(std::uint64_t seed) : random_(seed) {}

    std::string next() {
        // Captures are counted anew for each pattern, as back references are chosen by this count.
        closedCaptures_ = 0;
        // The subject has to be made before the pattern, since single() takes characters from
        // subject_. Separate statements fix that order.
        const std::string subject = "local s = " + this->subject() + " ";
        const std::string pattern = literal(this->pattern());
        // Values 4 and 5 both go to gsub, so it gets a third of the calls, as find does through
        // its two cases.
        switch (below(6)) {
        case 0:
            return subject + "return show(string.find(s, " + pattern + ", " + init() + "))";
        case 1:
            return subject + "return show(string.find(s, " + pattern + ", " + init() + ", " +
                   oneOf({"true", "false", "nil", "1"}) + "))";
        case 2:
            return subject + "return show(string.match(s, " + pattern + ", " + init() + "))";
        case 3:
            return subject + "return all(string.gmatch(s, " + pattern + ", " + init() + "))";
        default:
            return subject + "return show(string.gsub(s, " + pattern + ", " + replacement() + ", " + limit() + "))";
        }
    }

private:
    // The length is given because the last byte is a zero, at which a view made from the bare
    // literal would stop. Repeated characters are drawn more often: a has 4 chances in 25.
    static constexpr std::string_view SUBJECT_BYTES = std::string_view("aaaabbbccx1  ()()[]%-.^$\0", 25);
    static constexpr std::string_view LITERALS = "aaabbcx1 ";
    static constexpr std::string_view CLASSES = "acdglpsuwxzACDGLPSUWXZ";
    static constexpr std::string_view SPECIALS = "().%[]-^$*+?";
    static constexpr std::string_view RANGE_ENDS = "aabcdx019()%]-^";

    // Relies on next() staying at 0 or above and below 1. A result equal to count would make
    // pick() and oneOf() read past their ends.
    int below(int count) { return static_cast<int>(random_.next() * count); }
    bool chance(double probability) { return random_.next() < probability; }
    char pick(std::string_view from) { return from[static_cast<std::size_t>(below(static_cast<int>(from.size())))]; }
    std::string oneOf(std::initializer_list<const char*> choices) { return choices.begin()[below(choices.size())]; }
    char anyByte() { return static_cast<char>(below(256)); }

    std::string subject() {
        if (chance(0.02)) {
            // Returned without quotes, so the program passes a Lua number, which the string
            // functions turn into text. subject_ still holds its digits for the pattern to borrow.
            subject_ = oneOf({"12.5", "-7", "0"});
            return subject_;
        }
        subject_.clear();
        // Mostly up to 13 bytes, one time in ten up to 39. A length of 0 is possible and gives the
        // empty subject.
        for (int length = chance(0.1) ? below(40) : below(14); length > 0; --length) {
            subject_ += chance(0.05) ? anyByte() : pick(SUBJECT_BYTES);
        }
        // The member keeps the raw bytes while the program gets them escaped.
        return literal(subject_);
    }

    std::string init() {
        if (chance(0.5)) {
            return "nil";
        }
        if (chance(0.03)) {
            // Values that cannot serve as a position, kept to about 1.5 in 100 calls so that
            // errors do not crowd out real searches. '2' and 2.0 below do convert to integers.
            return oneOf({"1.5", "'x'", "{}"});
        }
        return oneOf({"0", "1", "2", "3", "-1", "-2", "-5", "-100", "100", "#s", "#s + 1", "#s + 2", "'2'", "2.0",
                      "math.mininteger", "math.maxinteger"});
    }

    std::string limit() {
        if (chance(0.5)) {
            return "nil";
        }
        if (chance(0.03)) {
            return oneOf({"1.5", "'x'", "{}"});
        }
        return oneOf({"0", "1", "2", "-1", "'1'", "3.0", "math.maxinteger"});
    }

    std::string replacement() {
        switch (below(8)) {
        case 0:
            return "R[1]";
        case 1:
            return "R[2]";
        case 2:
            return "R[3]";
        case 3:
            return "R[4]";
        case 4:
            // true and nil are refused by gsub, while numbers are accepted as replacement texts.
            return chance(0.2) ? oneOf({"true", "nil"}) : oneOf({"5", "2.5"});
        default:
            break;
        }
        std::string text;
        for (int pieces = below(5); pieces > 0; --pieces) {
            if (chance(0.5)) {
                text += pick("xy-");
            } else {
                // With no capture in the pattern, %1 stands for the whole match, so it is often
                // valid even then. The rare choices are a high capture number, a letter after the
                // percent sign and a lone percent sign.
                text += chance(0.05) ? oneOf({"%9", "%a", "%"}) : oneOf({"%0", "%1", "%1", "%2", "%%"});
            }
        }
        return literal(text);
    }

    std::string pattern() {
        std::string text = chance(0.15) ? "^" : "";
        text += sequence(0);
        if (chance(0.15)) {
            text += '$';
        }
        if (chance(0.06)) {
            // Mostly broken endings, such as a set or capture left open. Placed after a '$', such
            // an ending also turns that '$' from an anchor into a plain character.
            text += oneOf({"%", "%b", "%b(", "(", ")", "%fa", "%f", "[a", "[^", "[%", "%0", "%9", "(()", "%1"});
        }
        return text;
    }

    std::string sequence(int depth) {
        std::string text;
        // From the second level of captures on there is at most one element, so the recursion
        // through element() dies out quickly.
        for (int count = below(depth > 1 ? 2 : 5); count > 0; --count) {
            text += element(depth);
        }
        return text;
    }

    std::string element(int depth) {
        // The numbers without a case of their own, 13 of 20, give a single item with or without a
        // repetition. Repetition signs are added only there, because after a capture, %b or %f Lua
        // takes them as plain characters.
        switch (below(20)) {
        case 12:
        case 13: {
            std::string capture = "(" + sequence(depth + 1) + ")";
            // Raised after the inside is made, so a back reference within this capture does not
            // count it.
            ++closedCaptures_;
            return capture;
        }
        case 14:
            ++closedCaptures_;
            return "()";
        case 15:
            return std::string("%b") + pick("()()ab[]") + pick("()()ab[]");
        case 16:
        case 17:
            return "%f" + set();
        case 18:
            if (closedCaptures_ > 0) {
                // A reference has one digit, hence the cap at 9. Lua numbers captures by their
                // opening bracket, so in (()%1) the count is 1 but %1 means the outer capture,
                // which is still open. Both states must then raise the same error.
                return "%" + std::to_string(1 + below(std::min(closedCaptures_, 9)));
            }
            return chance(0.1) ? std::string("%") + pick("129") : single();
        default:
            return single() + oneOf({"", "", "", "*", "+", "-", "?"});
        }
    }

    std::string single() {
        switch (below(10)) {
        case 4:
            return ".";
        case 5:
            return std::string("%") + pick(CLASSES);
        case 6:
            return std::string("%") + pick(SPECIALS);
        case 7:
        case 8:
            return set();
        case 9:
            return std::string(1, pick("]^$"));
        default:
            if (!subject_.empty() && chance(0.6)) {
                const char c = pick(subject_);
                // A percent sign makes any character that is not a letter or digit stand for
                // itself. Letters and digits must go without it, since %a is a class and %1 a back
                // reference.
                return std::isalnum(static_cast<unsigned char>(c)) ? std::string(1, c) : std::string{'%', c};
            }
            return std::string(1, chance(0.05) ? anyByte() : pick(LITERALS));
        }
    }

    std::string set() {
        // A ']' that comes first belongs to the set; a later one closes it early, and the
        // remaining pieces become ordinary pattern items.
        std::string text = chance(0.3) ? "[^" : "[";
        for (int count = 1 + below(4); count > 0; --count) {
            switch (below(6)) {
            case 0:
                text += pick("abcx]-^");
                break;
            case 1:
            case 2:
                // The ends are drawn independently, so a range may run backwards and match
                // nothing.
                text += std::string(1, chance(0.1) ? anyByte() : pick(RANGE_ENDS)) + '-' +
                        (chance(0.1) ? anyByte() : pick(RANGE_ENDS));
                break;
            case 3:
                text += std::string("%") + pick(CLASSES);
                break;
            case 4:
                text += std::string("%") + pick(SPECIALS);
                break;
            default:
                text += pick(LITERALS);
                break;
            }
        }
        // Now and then the set is left open, which is an error unless a later ']' happens to close
        // it.
        return chance(0.03) ? text : text + "]";
    }

    Random random_;
    /// Of the call being made.
    std::string subject_;
    int closedCaptures_ = 0;
};

} // namespace

// Searches made at random, malformed ones among them, answer as Lua's own do, results and errors alike.
TEST(Patterns, SearchesMadeAtRandomAnswerAsLuasOwn) {
    constexpr int CALLS = 40'000;
    constexpr int CALLS_PER_STATE = 2'000; // A state counts what it hands to the host over its whole life.
    constexpr int MISMATCHES_SHOWN = 20;
    // A fixed seed, so that a mismatch comes back on the next run.
    Calls calls(20261231);
    std::unique_ptr<Twins> twins;
    int mismatches = 0, errors = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int call = 0; call < CALLS; ++call) {
        // Makes 20 pairs of states over the test, the first one before any program is run.
        if (call % CALLS_PER_STATE == 0) {
            twins = std::make_unique<Twins>();
        }
        const std::string program = calls.next();
        const auto [ours, theirs] = twins->answer(program);
        errors += theirs.starts_with("error: ") ? 1 : 0;
        // The count goes up inside the condition, so mismatches beyond the twentieth still count
        // but are not printed.
        if (ours != theirs && ++mismatches <= MISMATCHES_SHOWN) {
            ADD_FAILURE() << program << "\n ours:   " << ours << "\n theirs: " << theirs;
        }
    }
    EXPECT_EQ(mismatches, 0);
    // Both kinds of answer are well represented.
    EXPECT_GT(errors, CALLS / 20);
    // With 40,000 calls this asks for more than 2,000 errors and fewer than 20,000. A change to
    // the generator's chances can break these bounds though the answers still agree.
    EXPECT_LT(errors, CALLS / 2);
    std::printf("%d calls, %d of them errors, in %.1f s\n", CALLS, errors,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

// Right at the limits of nesting, of captures and of a set's ranges, where a fault is one step off.
TEST(Patterns, SearchesAtTheLimitsAnswerAsLuasOwn) {
    struct Family {
        std::vector<std::string> programs;
        /// What Lua's own says past the limit, and not before it.
        const char* pastTheLimit = nullptr;
    };
    Family nesting{{}, "pattern too complex"}, captures{{}, "too many captures"}, ranges;
    // Each optional item that matches is one level deeper, and the search itself is the first level.
    for (int levels = 198; levels <= 202; ++levels) {
        // The search's own level is taken off: 200 levels mean 199 optional items on a subject of
        // 199 characters.
        const std::string n = std::to_string(levels - 1);
        nesting.programs.push_back("return show(string.find(('x'):rep(" + n + "), ('x?'):rep(" + n + ")))");
        nesting.programs.push_back("return show(string.gsub(('ab'):rep(" + n + "), ('%w?'):rep(" + n + "), '-'))");
        nesting.programs.push_back("return show(string.match(('x'):rep(" + n + "), ('x?'):rep(" + n +
                                   " - 2) .. '()'))");
    }
    for (int count = 30; count <= 34; ++count) {
        const std::string n = std::to_string(count);
        captures.programs.push_back("return show(string.find(('a'):rep(" + n + "), ('(a)'):rep(" + n + ")))");
        captures.programs.push_back("return show(string.match('ab', ('()'):rep(" + n + ")))");
        captures.programs.push_back("return show(string.gsub('ab', ('()'):rep(" + n + "), '%9'))");
        // One capture around n - 1 others makes n again, this time with the first still open while
        // the rest are matched.
        captures.programs.push_back("return show(string.match(('a'):rep(" + n + "), '(' .. ('(a)'):rep(" + n +
                                    " - 1) .. ')'))");
    }
    std::string bytes;
    for (int c = 0; c < 256; ++c) {
        bytes += static_cast<char>(c);
    }
    // The doubled backslashes leave the escapes for Lua to read. '[^\1-\254]' matches bytes 0 and
    // 255 alone, provided that bytes are compared as unsigned: as a signed char, 254 would be -2
    // and the range empty. '[d-b]' runs backwards and holds nothing.
    const char* sets[] = {
        "[b-d]",        "[^b-d]",   "[\\0-\\31]",    "[\\200-\\255]",
        "[^\\1-\\254]", "[a-]",     "[-a]",          "[d-b]",
        "[%a-z]",       "[a-%d]",   "[]-a]",         "[^]-a]",
        "[b-b]",        "[%z-\\2]", "[\\255-\\255]", "%f[b-d]x*%f[^b-d]",
    };
    for (const char* set : sets) {
        const std::string all = "local all = " + literal(bytes) + " ";
        // Deletes what the set matches, so one answer shows its reach over the 256 byte values:
        // for '[b-d]' the other 253 bytes and the count 3.
        ranges.programs.push_back(all + "return show(string.gsub(all, '" + set + "', ''))");
        ranges.programs.push_back(all + "return all(string.gmatch(all, '" + set + "+'))");
    }
    Twins twins;
    for (const Family* family : {&nesting, &captures, &ranges}) {
        int past = 0;
        for (const std::string& program : family->programs) {
            const auto [ours, theirs] = twins.answer(program);
            EXPECT_EQ(ours, theirs) << program;
            // Judged by Lua's own answer, so the count says where the real limit lies and not
            // where the sandbox puts it. The ranges have no such message and count nothing.
            past += family->pastTheLimit && theirs.find(family->pastTheLimit) != std::string::npos ? 1 : 0;
        }
        if (family->pastTheLimit) {
            EXPECT_GT(past, 0) << "no case past the limit: " << family->programs.front();
            // Together with the check above, this makes sure that the programs lie on both sides
            // of the limit. If Lua were built with another limit, the loops' bounds would have to
            // move with it.
            EXPECT_LT(past, std::ssize(family->programs)) << "no case within the limit: " << family->programs.front();
        }
    }
}

} // namespace pelvorn
