/*
 * Converts between UTF-8 and single characters, putting U+FFFD where either side is invalid.
 * Decoding takes one character at a time off the front of the view and always removes at least one
 * byte, so it ends on any input.
 */
#include "platform/stage/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>

namespace pelvorn {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t LAST_CHARACTER = 0x10FFFF;
/// Halves of UTF-16 pairs, which UTF-8 does not encode.
constexpr char32_t FIRST_SURROGATE = 0xD800;
constexpr char32_t LAST_SURROGATE = 0xDFFF;
constexpr int BITS_PER_FOLLOWER = 6;
constexpr unsigned FOLLOWER_MARK = 0x80;
constexpr unsigned FOLLOWER_BITS = 0x3F;
/// The first character that needs one, two and three bytes after its leading byte.
constexpr std::array<char32_t, 3> FIRST_WITH_FOLLOWERS{0x80, 0x800, 0x10000};
/// Between these lie the controls that follow ASCII's.
constexpr char32_t DELETE = 0x7F;
constexpr char32_t NBSP = 0xA0;

bool isCharacter(char32_t code) {
    return code <= LAST_CHARACTER && (code < FIRST_SURROGATE || code > LAST_SURROGATE);
}

char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones give the sequence's length: none for ASCII, one for a stray follower, two
    // to four for a longer sequence.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return REPLACEMENT;
    }
    char32_t character = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        // At the end of the text, 0 stands in and fails the test, so a cut-off sequence is
        // replaced.
        const unsigned follower = text.empty() ? 0 : static_cast<unsigned char>(text.front());
        if ((follower & ~FOLLOWER_BITS) != FOLLOWER_MARK) {
            // The byte that did not fit stays in the text: E2 41 gives U+FFFD, then "A".
            return REPLACEMENT;
        }
        character = character << BITS_PER_FOLLOWER | (follower & FOLLOWER_BITS);
        text.remove_prefix(1);
    }
    // Refuses overlong forms: C0 80 would give 0, which needs no follower.
    return character >= FIRST_WITH_FOLLOWERS[length - 2] && isCharacter(character) ? character : REPLACEMENT;
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        characters += takeCharacter(text);
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t given : text) {
        const char32_t character = isCharacter(given) ? given : REPLACEMENT;
        auto followers = std::ranges::upper_bound(FIRST_WITH_FOLLOWERS, character) - FIRST_WITH_FOLLOWERS.begin();
        // The cast below keeps the low byte: for U+20AC, with two followers, 0x3FE0 leaves 0xE0,
        // and the bytes are E2 82 AC.
        const unsigned mark = followers == 0 ? 0 : 0xFF80U >> followers;
        bytes += static_cast<char>(mark | character >> (followers * BITS_PER_FOLLOWER));
        while (followers-- > 0) {
            bytes +=
                static_cast<char>(FOLLOWER_MARK | ((character >> (followers * BITS_PER_FOLLOWER)) & FOLLOWER_BITS));
        }
    }
    return bytes;
}

std::string asOneLine(std::string_view text) {
    std::u32string characters = decodeUtf8(text);
    // Done on characters, because bytes from 0x80 to 0x9F are also ordinary followers in UTF-8.
    std::ranges::replace_if(
        characters, [](char32_t character) { return character < ' ' || (character >= DELETE && character < NBSP); },
        U' ');
    return encodeUtf8(characters);
}

} // namespace pelvorn
