/*
 * Writes bit fields into a byte stream through one pending byte, which is kept between calls.
 */
#include "dataFormat/movie/structs/BitWriter.h"

#include <limits>

namespace pelvorn {

void BitWriter::writeUBits(Bytes& stream, int numBits, std::uint64_t value) {
    for (int bit = numBits; bit > 0; --bit) {
        if (getBit(bit, value)) {
            // freeBits_ is also the number of the next bit to fill: from 8, the three bits 101
            // make 0xA0 and leave 5.
            pending_ = static_cast<std::uint8_t>(setBit(freeBits_, pending_));
        }
        if (--freeBits_ == 0) {
            stream.push_back(pending_);
            pending_ = 0;
            freeBits_ = BITS_PER_BYTE;
        }
    }
}

void BitWriter::writeSBits(Bytes& stream, int numBits, std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    writeUBits(stream, numBits, value < 0 ? setBit(numBits, bits) : bits);
}

void BitWriter::completeByte(Bytes& stream) {
    // With no byte begun, 8 % 8 is 0 and nothing is written.
    writeUBits(stream, freeBits_ % BITS_PER_BYTE, 0);
}

std::uint64_t BitWriter::maskOf(int bitNum) {
    const bool exists = bitNum >= 1 && bitNum <= std::numeric_limits<std::uint64_t>::digits;
    return exists ? std::uint64_t{1} << (bitNum - 1) : 0;
}

} // namespace pelvorn
