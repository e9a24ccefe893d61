#pragma once

#include "platform/stage/Geometry.h"

#include <cstdint>
#include <span>
#include <vector>

namespace pelvorn {

class DisplayObject;

/// 0xAARRGGBB.
using Pixel = std::uint32_t;

/// How a picture is read when it is not drawn pixel for pixel.
enum class Sampling {
    Nearest,
    Smooth,
    /// Smooth, and a reduction averages all the pixels that fall together.
    Best
};

/// A picture in memory: rows from the top, straight alpha. It takes no memory until its pixels are first used.
class PixelBuffer {
public:
    /// The longest side; sizes are limited to 0 .. MAX_SIDE.
    static constexpr int MAX_SIDE = 8192;

    PixelBuffer() = default;
    /// A buffer that is not `transparent` stays opaque whatever is drawn into it.
    PixelBuffer(int width, int height, bool transparent = true, Pixel fillColor = 0);

    int width() const { return width_; }
    int height() const { return height_; }
    bool transparent() const { return transparent_; }
    Rectangle rect() const { return area().rect(); }
    PixelArea area() const { return {0, 0, width_, height_}; }

    std::span<const Pixel> pixels() const;
    /// For writing: the picture counts as changed.
    std::span<Pixel> pixels();
    /// 0 outside the picture.
    Pixel pixel(int x, int y) const;

    /// Replaces the pixels; nothing is blended.
    void fillRect(const Rectangle& rectangle, Pixel color);
    /// Replaces the pixels at `destination`, cut to whole pixels, with those of `sourceRect`.
    void copyPixels(const PixelBuffer& source, const Rectangle& sourceRect, Point destination);
    /// Blends another picture in.
    void draw(const PixelBuffer& source, const Matrix& matrix = {}, Sampling sampling = Sampling::Nearest);
    /// Blends an object and its children in. `matrix` stands in for the object's own position, scale and rotation.
    void draw(const DisplayObject& source, const Matrix& matrix = {}, Sampling sampling = Sampling::Nearest);

    /// Bitmaps go on showing the pixels as they are now, until `unlock`.
    void lock() { locked_ = true; }
    /// Shows all changes; `changed` only says where the caller made them.
    void unlock(const Rectangle& changed = {});
    bool isLocked() const { return locked_; }
    /// What bitmaps show, and a number that differs whenever that does.
    std::span<const Pixel> shownPixels() const;
    std::uint64_t revision() const { return revision_; }

    /// Frees the pixels and leaves a picture of size 0.
    void dispose();
    bool isDisposed() const { return disposed_; }

private:
    Pixel stored(Pixel color) const;

    int width_ = 0;
    int height_ = 0;
    bool transparent_ = true;
    bool locked_ = false;
    bool disposed_ = false;
    Pixel fillColor_ = 0;
    std::uint64_t revision_ = 0;
    mutable std::vector<Pixel> pixels_;
    /// The pixels at the time of the lock; empty until something is written under it.
    std::vector<Pixel> frozen_;
};

} // namespace pelvorn
