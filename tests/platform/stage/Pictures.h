/*
 * Supplies filled boxes to draw and a colour matcher for the pixels that come out.
 */
#pragma once

#include "platform/stage/Shape.h"

#include <cstdlib>

#include <gmock/gmock.h>

namespace pelvorn {

/// The largest difference between two pixels in any channel.
inline int distance(std::uint32_t first, std::uint32_t second) {
    int largest = 0;
    for (const int shift : {0, 8, 16, 24}) {
        // Converted to `int` before subtracting, as the unsigned difference of a smaller and a
        // larger channel would wrap around.
        largest = std::max(largest, std::abs(int((first >> shift) & 0xFF) - int((second >> shift) & 0xFF)));
    }
    return largest;
}

/// Allows for rounding.
MATCHER_P(IsColor, expected, "") {
    *result_listener << "0x" << std::hex << arg;
    return distance(arg, expected) <= 2;
}

inline std::unique_ptr<Shape> box(const Rectangle& rectangle, std::uint32_t color = 0xFFFFFF) {
    auto shape = std::make_unique<Shape>();
    shape->fillRect(rectangle, {color});
    return shape;
}

} // namespace pelvorn
