/*
 * Brings the bytes of a text file to UTF-8. decodeText chooses by the leading mark: UTF-16 is
 * decoded unit by unit and encoded anew, and any other file is taken over byte for byte after its
 * mark.
 */
#include "Tarnix/fileManager/DecodeText.h"

#include <bit>

namespace pelvorn {

namespace {

constexpr std::string_view UTF8_MARK = "\xEF\xBB\xBF";
constexpr std::string_view UTF16_LITTLE_ENDIAN_MARK = "\xFF\xFE";
constexpr std::string_view UTF16_BIG_ENDIAN_MARK = "\xFE\xFF";

constexpr char32_t HIGH_SURROGATES = 0xD800;
constexpr char32_t LOW_SURROGATES = 0xDC00;
constexpr int SURROGATE_BITS = 10;
constexpr char32_t FIRST_PAIRED = 0x10000;
constexpr char32_t REPLACEMENT = 0xFFFD;

// Compares what lies above the low ten bits, so each constant stands for its whole block of 1024
// units.
bool isAmong(char32_t surrogates, char32_t unit) {
    return unit >> SURROGATE_BITS == surrogates >> SURROGATE_BITS;
}

void appendUtf8(std::string& text, char32_t character) {
    if (character < 0x80) {
        text += static_cast<char>(character);
        return;
    }
    const int followers = character < 0x800 ? 1 : character < FIRST_PAIRED ? 2 : 3;
    // The low byte of the shifted constant is the lead: C0, E0 or F0 for 1, 2 or 3 followers.
    // U+00E9 gives C0 | 3 = C3, then 80 | 29 = A9.
    text += static_cast<char>(0xFF80U >> followers | character >> (6 * followers));
    for (int i = followers - 1; i >= 0; --i) {
        text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
    }
}

std::string decodeUtf16(ByteView bytes, std::endian order) {
    // An odd last byte is left out.
    const std::size_t count = bytes.size() / 2;
    const std::size_t high = order == std::endian::big ? 0 : 1;
    const auto unitAt = [&](std::size_t i) -> char32_t {
        // Past the end the unit is 0, so a high surrogate in last place finds no partner.
        return i < count ? bytes[2 * i + high] << 8 | bytes[2 * i + 1 - high] : 0;
    };
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        const char32_t unit = unitAt(i);
        if (isAmong(HIGH_SURROGATES, unit) && isAmong(LOW_SURROGATES, unitAt(i + 1))) {
            const char32_t low = unitAt(++i) - LOW_SURROGATES;
            // D83D DE00 gives 10000 + (3D << 10) + 200 = 1F600, in hexadecimal.
            appendUtf8(text, FIRST_PAIRED + ((unit - HIGH_SURROGATES) << SURROGATE_BITS) + low);
        } else {
            appendUtf8(text, isAmong(HIGH_SURROGATES, unit) || isAmong(LOW_SURROGATES, unit) ? REPLACEMENT : unit);
        }
    }
    return text;
}

} // namespace

std::string decodeText(ByteView file) {
    const std::string_view text = asText(file);
    if (text.starts_with(UTF16_LITTLE_ENDIAN_MARK)) {
        return decodeUtf16(file.subspan(UTF16_LITTLE_ENDIAN_MARK.size()), std::endian::little);
    }
    if (text.starts_with(UTF16_BIG_ENDIAN_MARK)) {
        return decodeUtf16(file.subspan(UTF16_BIG_ENDIAN_MARK.size()), std::endian::big);
    }
    return std::string(text.substr(text.starts_with(UTF8_MARK) ? UTF8_MARK.size() : 0));
}

} // namespace pelvorn
