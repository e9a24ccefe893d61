#pragma once

#include "platform/Bytes.h"

namespace pelvorn {

/// Packs fields of any width into bytes, most significant bit first. A byte joins the stream as soon as it is full.
class BitWriter {
public:
    /// Writes the low `numBits` bits of `value`.
    void writeUBits(Bytes& stream, int numBits, std::uint64_t value);
    /// The same, with the field's top bit set for a negative value.
    void writeSBits(Bytes& stream, int numBits, std::int64_t value);

    /// Bits are counted from 1, at the least significant end.
    static bool getBit(int bitNum, std::uint64_t value) { return (value & maskOf(bitNum)) != 0; }
    static std::uint64_t setBit(int bitNum, std::uint64_t value) { return value | maskOf(bitNum); }

protected:
    /// Fills the pending byte, if one is begun, with zero bits.
    void completeByte(Bytes& stream);

private:
    static constexpr int BITS_PER_BYTE = 8;

    static std::uint64_t maskOf(int bitNum);

    std::uint8_t pending_ = 0;
    int freeBits_ = BITS_PER_BYTE;
};

} // namespace pelvorn
