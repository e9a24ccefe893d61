/*
 * Matches a regular expression against the start of a name without backtracking. A recursive
 * parser reads the pattern once and works out, for each piece, a table of all the spans it
 * matches; alternation, sequence and repetition then combine these tables. The parsing methods
 * share rest_ and take what they read off its front, so each begins where the last one stopped. An
 * invalid pattern is thrown out of any depth as InvalidPattern and becomes false in
 * beginsWithPattern.
 */
#include "Tarnix/console/NamePattern.h"

#include <algorithm>
#include <array>
#include <bit>
#include <bitset>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

namespace pelvorn {

namespace {

/// Also bounds the depth of groups, and with it the parser's recursion.
constexpr std::size_t MAX_PATTERN_LENGTH = 256;
// One position per bit of a 64-bit word. A name of n characters has n + 1 positions, counting its
// end, which leaves room for 63 characters.
constexpr std::size_t POSITIONS = 64;
constexpr std::size_t UNLIMITED = std::numeric_limits<std::size_t>::max();

/// Every match of a piece of pattern at once: bit j of entry i says that it matches the name from position i to j.
using Spans = std::array<std::uint64_t, POSITIONS>;
using CharacterSet = std::bitset<256>;

struct InvalidPattern {};

struct Repetition {
    std::size_t least;
    std::size_t most;
};

// The position must be below 64, since a longer shift is undefined. Cutting the name to 63
// characters ensures this.
constexpr std::uint64_t bit(std::size_t position) {
    return std::uint64_t{1} << position;
}

Spans either(Spans first, const Spans& second) {
    for (std::size_t i = 0; i < POSITIONS; ++i) {
        first[i] |= second[i];
    }
    return first;
}

// Joins spans that meet: where first goes from i to k, everything that second reaches from k is
// reached from i. On the name "ab", "a" goes from 0 to 1 and "b" from 1 to 2, so together they go
// from 0 to 2.
Spans followedBy(const Spans& first, const Spans& second) {
    Spans both{};
    for (std::size_t i = 0; i < POSITIONS; ++i) {
        // Visits the set bits from the lowest up; ends & (ends - 1) clears the one just used.
        for (std::uint64_t ends = first[i]; ends != 0; ends &= ends - 1) {
            both[i] |= second[std::countr_zero(ends)];
        }
    }
    return both;
}

CharacterSet between(unsigned char first, unsigned char last) {
    CharacterSet set;
    for (unsigned character = first; character <= last; ++character) {
        set.set(character);
    }
    return set;
}

CharacterSet only(char character) {
    return CharacterSet().set(static_cast<unsigned char>(character));
}

CharacterSet wordCharacters() {
    return between('a', 'z') | between('A', 'Z') | between('0', '9') | only('_');
}

/// The set that a backslash and this letter stand for, if it is one of those.
std::optional<CharacterSet> namedSet(unsigned char letter) {
    CharacterSet set;
    switch (std::tolower(letter)) {
    case 'd':
        set = between('0', '9');
        break;
    case 's':
        set = between('\t', '\r') | only(' ');
        break;
    case 'w':
        set = wordCharacters();
        break;
    default:
        return std::nullopt;
    }
    // A capital letter means the complement: \D is everything but digits.
    return std::isupper(letter) ? ~set : set;
}

/// Reads the pattern once, working out the spans of each piece from those of its parts.
class Matcher {
public:
    Matcher(std::string_view name, std::string_view pattern) : name_(name.substr(0, POSITIONS - 1)), rest_(pattern) {}

    bool matchesAtStart() {
        const Spans spans = alternatives();
        // Parsing stops early only at a ) that no group opened, which makes the pattern invalid.
        require(rest_.empty());
        // Any end will do, as only the start is fixed. An empty pattern matches emptily at 0 and
        // so fits every name.
        return spans[0] != 0;
    }

private:
    static void require(bool condition) {
        if (!condition) {
            throw InvalidPattern();
        }
    }

    bool accept(std::string_view token) {
        const bool found = rest_.starts_with(token);
        rest_.remove_prefix(found ? token.size() : 0);
        return found;
    }

    char next() {
        require(!rest_.empty());
        const char character = rest_.front();
        rest_.remove_prefix(1);
        return character;
    }

    // Without a digit nothing is consumed. A number too large is consumed but gives no value, so
    // it is refused as a minimum and means no limit as a maximum.
    std::optional<std::size_t> number() {
        std::size_t value = 0;
        const auto [stop, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        rest_.remove_prefix(stop - rest_.data());
        return error == std::errc() ? std::optional(value) : std::nullopt;
    }

    Spans alternatives() {
        Spans spans = sequence();
        while (accept("|")) {
            spans = either(spans, sequence());
        }
        return spans;
    }

    Spans sequence() {
        // The empty match changes nothing when joined to a piece, so it is the neutral start. It
        // is also the result of an empty branch, as in "a|".
        Spans spans = nothing();
        while (!rest_.empty() && rest_.front() != '|' && rest_.front() != ')') {
            Spans piece = atom();
            if (const auto count = repetition()) {
                accept("?"); // Laziness changes which match is found, not whether there is one.
                piece = repeated(piece, *count);
            }
            spans = followedBy(spans, piece);
        }
        return spans;
    }

    std::optional<Repetition> repetition() {
        if (accept("*")) {
            return Repetition{0, UNLIMITED};
        }
        if (accept("+")) {
            return Repetition{1, UNLIMITED};
        }
        if (accept("?")) {
            return Repetition{0, 1};
        }
        if (!accept("{")) {
            return std::nullopt;
        }
        const auto least = number();
        require(least.has_value());
        // "{2}" means exactly 2, "{2,}" at least 2 and "{2,5}" 2 to 5. "{,5}" has failed above for
        // want of a minimum.
        const std::size_t most = accept(",") ? number().value_or(UNLIMITED) : *least;
        require(accept("}") && *least <= most);
        return Repetition{*least, most};
    }

    Spans repeated(const Spans& piece, Repetition count) const {
        // With more rounds than the name has positions some round is empty, and further ones change nothing.
        const std::size_t enough = name_.size() + 1;
        const Spans optionalPiece = either(piece, nothing());
        Spans spans = nothing();
        // The first rounds must match, the later ones may be empty. For "a{1,3}" on "aa", round 0
        // reaches 1 from position 0, round 1 reaches 1 or 2, and round 2 adds nothing.
        for (std::size_t round = 0; round < std::min(count.most, enough); ++round) {
            spans = followedBy(spans, round < count.least ? piece : optionalPiece);
        }
        return spans;
    }

    Spans atom() {
        if (accept("(")) {
            return group();
        }
        if (accept("[")) {
            return oneOf(bracketedSet());
        }
        if (accept(".")) {
            return oneOf(~only('\n'));
        }
        if (accept("^")) {
            return nothingWhere([](std::size_t i) { return i == 0; });
        }
        if (accept("$")) {
            return nothingWhere([this](std::size_t i) { return i == name_.size(); });
        }
        // Tested before character(), which would refuse \b as an unknown escape. When only \B is
        // found, atEdge is false and the test selects the positions that are no edge.
        if (const bool atEdge = accept("\\b"); atEdge || accept("\\B")) {
            return nothingWhere([&](std::size_t i) { return isWordEdge(i) == atEdge; });
        }
        // A repetition sign with nothing to repeat is invalid, as in "*a" or "a**".
        require(rest_.find_first_of("*+?{") != 0);
        return oneOf(character());
    }

    Spans group() {
        const bool isWanted = accept("?=");
        const bool looksAhead = isWanted || accept("?!");
        if (!looksAhead) {
            accept("?:");
        }
        const Spans inner = alternatives();
        require(accept(")"));
        // A lookahead consumes nothing: it becomes an empty match wherever the inner pattern does,
        // or does not, match. On "ab", (?!a) holds at 1 and 2 but not at 0. Other forms that begin
        // with (? have failed by now, because atom refuses the question mark.
        return looksAhead ? nothingWhere([&](std::size_t i) { return (inner[i] != 0) == isWanted; }) : inner;
    }

    CharacterSet bracketedSet() {
        const bool isNegated = accept("^");
        CharacterSet set;
        // A ] closes the set even in first place, so "[]" matches no character and "[^]" matches
        // any. If it is missing, next() fails at the end of the pattern.
        while (!accept("]")) {
            const CharacterSet first = character();
            // A - just before the ] is a plain character: "[a-]" holds a and -.
            set |= !rest_.starts_with("-]") && accept("-") ? range(first, character()) : first;
        }
        return isNegated ? ~set : set;
    }

    static CharacterSet range(const CharacterSet& first, const CharacterSet& last) {
        require(first.count() == 1 && last.count() == 1);
        CharacterSet set = first;
        // Adds the next higher character until last is included: a, then ab, then abc for "a-c".
        // In a reversed range such as "c-a" the set grows up to 255 and then stays the same, which
        // the check below refuses.
        while ((set & last).none()) {
            const CharacterSet longer = set | set << 1;
            require(longer != set);
            set = longer;
        }
        return set;
    }

    /// One character, plain or escaped, or a named set.
    CharacterSet character() {
        if (!accept("\\")) {
            return only(next());
        }
        const char escaped = next();
        const auto code = static_cast<unsigned char>(escaped);
        if (const auto set = namedSet(code)) {
            return *set;
        }
        // Letters and digits without a meaning here are refused, back-references such as \1 among
        // them; escaped punctuation stands for itself.
        require(std::isalnum(code) == 0);
        return only(escaped);
    }

    Spans oneOf(const CharacterSet& set) const {
        Spans spans{};
        for (std::size_t i = 0; i < name_.size(); ++i) {
            // A character at i spans from i to i + 1. The entry for the end of the name stays 0,
            // so no character matches there.
            spans[i] = set[static_cast<unsigned char>(name_[i])] ? bit(i + 1) : 0;
        }
        return spans;
    }

    /// The empty match, at the positions that pass the test.
    template <class Test>
    Spans nothingWhere(const Test& test) const {
        Spans spans{};
        for (std::size_t i = 0; i <= name_.size(); ++i) {
            spans[i] = test(i) ? bit(i) : 0;
        }
        return spans;
    }

    Spans nothing() const {
        return nothingWhere([](std::size_t) { return true; });
    }

    bool isWordAt(std::size_t i) const {
        static const CharacterSet word = wordCharacters();
        return i < name_.size() && word[static_cast<unsigned char>(name_[i])];
    }

    // Outside the name counts as no word character, so "ab" has its edges at 0 and 2.
    bool isWordEdge(std::size_t i) const { return (i > 0 && isWordAt(i - 1)) != isWordAt(i); }

    std::string_view name_;
    std::string_view rest_;
};

} // namespace

bool beginsWithPattern(std::string_view name, std::string_view pattern) {
    try {
        return pattern.size() <= MAX_PATTERN_LENGTH && Matcher(name, pattern).matchesAtStart();
    } catch (const InvalidPattern&) {
        return false;
    }
}

} // namespace pelvorn
