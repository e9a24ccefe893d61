/*
 * Holds a picture as rows of RGBA pixels, converts it from and to PNG through libpng's simplified
 * interface, and does the pixel work in between. Drawing and copying go through get and put, whose
 * bounds checks stand in for clipping, so areas and positions may reach past the edges. Cropping
 * and enlarging build a new picture, whose constructor checks the size; blending, filling and
 * bleeding change the picture in place.
 */
#include "bake/Image.h"

#include <fmt/core.h>
#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace pelvorn::bake {

namespace {

constexpr int OPAQUE = 255;

void checkPng(int succeeded, const png_image& png) {
    if (succeeded == 0) {
        throw std::runtime_error(fmt::format("bad PNG picture: {}", png.message));
    }
}

} // namespace

Image::Image(int width, int height) : width_(width), height_(height) {
    if (width < 1 || height < 1 || width > MAX_SIDE || height > MAX_SIDE) {
        throw std::runtime_error(fmt::format("a picture cannot be {} x {}", width, height));
    }
    // The index just past the last row is the pixel count: 3 x 2 gives 2 * 3 + 0 = 6.
    pixels_.resize(index(0, height));
}

Image Image::fromPng(std::string_view bytes) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    checkPng(png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()), png);
    // Makes libpng convert whatever the file holds to 8-bit RGBA, the layout of Pixel. It has to
    // be set between the two read calls.
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    checkPng(png_image_finish_read(&png, nullptr, image.pixels_.data(), 0, nullptr), png);
    return image;
}

std::string Image::toPng() const {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = width_;
    png.height = height_;
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound for the buffer. The write call sets size to the bytes it used, and the string
    // is then cut to that.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    checkPng(png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels_.data(), 0, nullptr), png);
    bytes.resize(size);
    return bytes;
}

void Image::put(int x, int y, Pixel pixel) {
    if (contains(x, y)) {
        pixels_[index(x, y)] = pixel;
    }
}

void Image::blend(int x, int y, Pixel pixel) {
    if (pixel.a == 0) {
        return;
    }
    if (pixel.a == OPAQUE) {
        put(x, y, pixel);
        return;
    }
    const Pixel below = get(x, y);
    // White with alpha 128 over opaque black weighs 128 * 255 = 32640 against 255 * 127 = 32385;
    // of the total 65025 that makes a grey of 128 with alpha 255. The alpha is at least 1 here, so
    // total is never 0.
    const int topWeight = pixel.a * OPAQUE;
    const int belowWeight = below.a * (OPAQUE - pixel.a);
    const int total = topWeight + belowWeight;
    const auto mix = [&](int top, int bottom) {
        return static_cast<std::uint8_t>((top * topWeight + bottom * belowWeight + total / 2) / total);
    };
    const auto alpha = static_cast<std::uint8_t>((total + OPAQUE / 2) / OPAQUE);
    put(x, y, {mix(pixel.r, below.r), mix(pixel.g, below.g), mix(pixel.b, below.b), alpha});
}

void Image::blend(int x, int y, const Image& source) {
    for (int row = 0; row < source.height_; ++row) {
        for (int column = 0; column < source.width_; ++column) {
            blend(x + column, y + row, source.get(column, row));
        }
    }
}

void Image::fill(Rect area, Pixel pixel) {
    for (int y = area.y; y < area.bottom(); ++y) {
        for (int x = area.x; x < area.right(); ++x) {
            blend(x, y, pixel);
        }
    }
}

Image Image::cropped(Rect area) const {
    // Throws for an area without width or height, such as the one visibleBounds gives for a blank
    // picture.
    Image result(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            result.put(x, y, get(area.x + x, area.y + y));
        }
    }
    return result;
}

Image Image::enlarged(int factor) const {
    // Checked before multiplying, so that the new sides stay within int: at most 16384 * 16384 =
    // 268435456.
    if (factor < 1 || factor > MAX_SIDE) {
        throw std::runtime_error(fmt::format("a picture cannot be enlarged {} times", factor));
    }
    Image result(width_ * factor, height_ * factor);
    for (int y = 0; y < result.height_; ++y) {
        for (int x = 0; x < result.width_; ++x) {
            result.put(x, y, get(x / factor, y / factor));
        }
    }
    return result;
}

Rect Image::visibleBounds() const {
    // Right and bottom are exclusive: a single visible pixel at (2, 3) gives {2, 3, 1, 1}. Right
    // stays 0 only when nothing is visible.
    int left = width_, top = height_, right = 0, bottom = 0;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (get(x, y).a != 0) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = y + 1;
            }
        }
    }
    return right == 0 ? Rect{} : Rect{left, top, right - left, bottom - top};
}

Rect Image::largestOpaqueRect() const {
    constexpr std::uint8_t FULL = 255;
    // Row by row, each column's run of opaque pixels up to this row makes a bar chart; the largest rectangle under
    // it is found with a stack of the bars that are still rising.
    std::vector<int> heights(width_ + 1, 0);
    std::vector<int> rising;
    Rect best;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            heights[x] = get(x, y).a == FULL ? heights[x] + 1 : 0;
        }
        rising.clear();
        // Goes one past the last column, where the height stays 0 and pops every bar that is left.
        // With heights 2, 3, 1, the 1 pops the 3 (width 1, area 3) and then the 2, which reaches
        // from column 0 to 1 (area 4) and wins.
        for (int x = 0; x <= width_; ++x) {
            while (!rising.empty() && heights[rising.back()] >= heights[x]) {
                const int height = heights[rising.back()];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                if (height * (x - left) > best.width * best.height) {
                    best = {left, y + 1 - height, x - left, height};
                }
            }
            rising.push_back(x);
        }
    }
    return best;
}

Pixel Image::averageAround(int x, int y) const {
    int r = 0, g = 0, b = 0, weight = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const Pixel neighbour = get(x + dx, y + dy);
            r += neighbour.r * neighbour.a;
            g += neighbour.g * neighbour.a;
            b += neighbour.b * neighbour.a;
            weight += neighbour.a;
        }
    }
    // Colours were weighted by alpha, so faint neighbours count for less. With no visible
    // neighbour the sums are 0, and the divisor of 1 gives black.
    const auto mean = [&](int sum) { return static_cast<std::uint8_t>(sum / std::max(weight, 1)); };
    return {mean(r), mean(g), mean(b), 0};
}

// Works in place: a filled pixel keeps alpha 0 and has no weight in later averages, so colour
// spreads by one pixel and the scan order does not matter.
void Image::bleed() {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (get(x, y).a == 0) {
                put(x, y, averageAround(x, y));
            }
        }
    }
}

} // namespace pelvorn::bake
