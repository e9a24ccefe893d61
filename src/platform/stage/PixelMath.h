#pragma once

#include "platform/stage/PixelBuffer.h"

#include <algorithm>

/// Arithmetic on pixels. Most of it works on two channels at once, each in one half of a word.
namespace pelvorn::pixel_math {

inline constexpr Pixel OPAQUE = 0xFF000000;
inline constexpr Pixel LANES = 0x00FF00FF;
/// The weight that gives all of `mix` to its second pixel.
inline constexpr unsigned FULL_WEIGHT = 256;

constexpr unsigned alphaOf(Pixel pixel) {
    return pixel >> 24;
}

/// Each lane times `factor` / 255, rounded.
constexpr Pixel scaleLanes(Pixel lanes, unsigned factor) {
    const Pixel product = lanes * factor + 0x00800080;
    return ((product + ((product >> 8) & LANES)) >> 8) & LANES;
}

/// All four channels times `factor` / 255.
constexpr Pixel scale(Pixel pixel, unsigned factor) {
    return scaleLanes(pixel & LANES, factor) | scaleLanes((pixel >> 8) & LANES, factor) << 8;
}

constexpr Pixel mix(Pixel first, Pixel second, unsigned weight) {
    const unsigned rest = FULL_WEIGHT - weight;
    const Pixel low = ((first & LANES) * rest + (second & LANES) * weight + 0x00800080) >> 8;
    const Pixel high = ((first >> 8) & LANES) * rest + ((second >> 8) & LANES) * weight + 0x00800080;
    return (low & LANES) | (high & ~LANES);
}

/// Channel by channel, stopping at 255.
constexpr Pixel add(Pixel first, Pixel second) {
    const auto addLanes = [](Pixel a, Pixel b) {
        const Pixel sum = (a & LANES) + (b & LANES);
        return (sum | ((sum >> 8) & 0x00010001) * 0xFF) & LANES;
    };
    return addLanes(first, second) | addLanes(first >> 8, second >> 8) << 8;
}

constexpr Pixel premultiply(Pixel straight) {
    return straight >= OPAQUE ? straight : scale(straight | OPAQUE, alphaOf(straight));
}

constexpr Pixel unpremultiply(Pixel premultiplied) {
    const unsigned alpha = alphaOf(premultiplied);
    if (alpha == 0 || alpha == 255) {
        return premultiplied;
    }
    const auto channel = [&](int shift) {
        return std::min((((premultiplied >> shift) & 0xFF) * 255 + alpha / 2) / alpha, 255U) << shift;
    };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

/// One premultiplied pixel over another.
constexpr Pixel over(Pixel top, Pixel bottom) {
    return add(top, scale(bottom, 255 - alphaOf(top)));
}

/// A premultiplied pixel over one of straight alpha.
constexpr void blendInto(Pixel& straight, Pixel top) {
    if (top >= OPAQUE) {
        straight = top;
    } else if (top != 0) {
        straight = unpremultiply(over(top, premultiply(straight)));
    }
}

/// From 0 .. 1 to 0 .. 255; anything outside goes to the nearer end, and NaN to 0.
constexpr std::uint8_t toByte(double fraction) {
    return fraction > 0 ? static_cast<std::uint8_t>(std::min(fraction, 1.0) * 255 + 0.5) : 0; // NOLINT(*-roundings)
}

} // namespace pelvorn::pixel_math
