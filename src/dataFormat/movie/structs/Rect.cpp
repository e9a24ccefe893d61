/*
 * Packs four edges into one bit record, measuring all of them first because they share a single
 * field width.
 */
#include "dataFormat/movie/structs/Rect.h"

#include <algorithm>
#include <array>
#include <bit>

namespace pelvorn {

namespace {

constexpr int WIDTH_BITS = 5;

} // namespace

void Rect::writeRect(Bytes& out) {
    const std::array edges{xMin, xMax, yMin, yMax};
    int width = 0;
    for (const std::int32_t edge : edges) {
        width = std::max(width, determineSignedBitSize(edge));
    }
    writeUBits(out, WIDTH_BITS, width);
    for (const std::int32_t edge : edges) {
        writeSBits(out, width, edge);
    }
    completeByte(out);
}

int Rect::determineSignedBitSize(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    // Negating in unsigned arithmetic stays defined even for the lowest value; -5 has magnitude 5,
    // which takes 3 bits, and the sign makes it 4.
    const std::uint32_t magnitude = value < 0 ? ~bits + 1 : bits;
    return determineUnsignedBitSize(magnitude) + 1;
}

int Rect::determineUnsignedBitSize(std::uint32_t value) {
    return static_cast<int>(std::bit_width(value));
}

} // namespace pelvorn
