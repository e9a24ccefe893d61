#pragma once

#include "platform/Bytes.h"

#include <concepts>

namespace pelvorn {

/// The number at `offset`, which the caller has checked to lie within the bytes.
template <std::integral Number>
Number readLittleEndian(ByteView bytes, std::size_t offset) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < sizeof(Number); ++i) {
        value |= std::uint64_t{bytes[offset + i]} << (8 * i);
    }
    return static_cast<Number>(value);
}

template <std::integral Number>
void appendLittleEndian(Bytes& bytes, Number value) {
    for (std::size_t i = 0; i < sizeof(Number); ++i) {
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

} // namespace pelvorn
