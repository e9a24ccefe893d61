#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pelvorn::bake {

/// A colour with straight (not premultiplied) alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool operator==(const Rect&) const = default;
};

/// An RGBA picture. Outside its bounds it reads as transparent and ignores writes.
class Image {
public:
    static constexpr int MAX_SIDE = 16384;

    /// Transparent. Throws when a side is not from 1 to `MAX_SIDE`.
    Image(int width, int height);

    static Image fromPng(std::string_view bytes);
    /// Unfiltered, which is the quickest form to decode.
    std::string toPng() const;

    int width() const { return width_; }
    int height() const { return height_; }

    Pixel get(int x, int y) const { return contains(x, y) ? pixels_[index(x, y)] : Pixel{}; }
    void put(int x, int y, Pixel pixel);
    /// Lays the pixel over what is there.
    void blend(int x, int y, Pixel pixel);
    void blend(int x, int y, const Image& source);
    void fill(Rect area, Pixel pixel);

    Image cropped(Rect area) const;
    Image enlarged(int factor) const;
    /// The smallest rectangle around all that is not transparent; empty when everything is.
    Rect visibleBounds() const;
    /// The largest rectangle in which every pixel is wholly opaque; empty when there is none.
    Rect largestOpaqueRect() const;
    /// Gives transparent pixels their visible neighbours' colour, so that filtering draws no dark fringe.
    void bleed();

    bool operator==(const Image&) const = default;

private:
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }
    Pixel averageAround(int x, int y) const;

    int width_;
    int height_;
    std::vector<Pixel> pixels_;
};

} // namespace pelvorn::bake
