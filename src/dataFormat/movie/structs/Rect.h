#pragma once

#include "dataFormat/movie/structs/BitWriter.h"

namespace pelvorn {

/// A movie's bit-packed rectangle record: a 5-bit field width, then the four edges in fields of that width.
class Rect : public BitWriter {
public:
    Rect(std::int32_t xMin, std::int32_t xMax, std::int32_t yMin, std::int32_t yMax)
        : xMin(xMin), xMax(xMax), yMin(yMin), yMax(yMax) {}

    /// Appends the record, padded to whole bytes.
    void writeRect(Bytes& out);

    /// A negative power of two is given one bit more than it needs.
    static int determineSignedBitSize(std::int32_t value);
    static int determineUnsignedBitSize(std::uint32_t value);

private:
    std::int32_t xMin;
    std::int32_t xMax;
    std::int32_t yMin;
    std::int32_t yMax;
};

} // namespace pelvorn
