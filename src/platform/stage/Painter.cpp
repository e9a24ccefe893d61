/*
 * Paints polygons and pictures into a `PixelBuffer`, within the clip. A polygon is placed by the
 * matrix and swept row by row: `addEdge` records where coverage changes, and `fillPolygon` sums
 * that up from left to right. A picture goes the other way: each target pixel is taken back
 * through the inverse matrix, and `Sampler` reads the source there. Colours are premultiplied
 * before they are mixed, averaged or blended.
 */
#include "platform/stage/Painter.h"

#include "platform/Numbers.h"
#include "platform/stage/PixelMath.h"

#include <cmath>

namespace pelvorn {

using namespace pixel_math;

namespace {

constexpr int LINES_PER_ROW = 16;
// More could overflow `average`: 16 x 16 samples of 255 sum to 65280, which just fits a 16-bit
// lane.
constexpr int MAX_SAMPLES_PER_SIDE = 16;

/// Adds what one edge does to the coverage of a row of pixels, as steps from each pixel to the next.
void addEdge(Point from, Point to, int row, int left, std::vector<double>& steps) {
    if (std::max(from.y, to.y) <= row || std::min(from.y, to.y) >= row + 1) {
        return;
    }
    const double weight = (to.y > from.y ? 1.0 : -1.0) / LINES_PER_ROW;
    // The two entries beyond the width take what is written at `column` and `column + 1` when x
    // lies on the right border.
    const auto width = static_cast<double>(steps.size() - 2);
    for (int line = 0; line < LINES_PER_ROW; ++line) {
        const double y = row + (line + 0.5) / LINES_PER_ROW;
        // An end exactly on the line counts as above it, so a corner there is not counted for both
        // edges of a side, and a level edge never reaches the division.
        if ((from.y <= y) != (to.y <= y)) {
            // An edge left of the area is moved to its border, so that it still covers the pixels
            // to its right.
            const double x = std::clamp(from.x + (y - from.y) / (to.y - from.y) * (to.x - from.x) - left, 0.0, width);
            const int column = toInt(x);
            // For x = 2.25, pixel 2 gets 0.75 of the weight and pixel 3 the other 0.25, so the
            // running sum is full from pixel 3 on.
            steps[column] += weight * (column + 1 - x);
            steps[column + 1] += weight * (x - column);
        }
    }
}

/// Reads premultiplied pixels from a straight-alpha picture.
struct Sampler {
    const Pixel* pixels;
    int width;
    int height;

    bool contains(Point point) const { return point.x >= 0 && point.x < width && point.y >= 0 && point.y < height; }

    Pixel nearest(Point point) const {
        return contains(point) ? premultiply(pixels[static_cast<int>(point.y) * width + static_cast<int>(point.x)]) : 0;
    }

    Pixel smooth(Point point) const {
        if (!contains(point)) {
            return 0;
        }
        // Pixel centres lie at halves: 2.25 becomes 1.75, which is pixel 1 mixed with three
        // quarters of pixel 2. At the borders the outermost pixel is repeated.
        const double x = std::max(point.x - 0.5, 0.0);
        const double y = std::max(point.y - 0.5, 0.0);
        const int left = toInt(x);
        const int top = toInt(y);
        const auto alongRow = [&](std::ptrdiff_t row) {
            const Pixel* line = pixels + row * width;
            return mix(premultiply(line[left]), premultiply(line[std::min(left + 1, width - 1)]),
                       toInt((x - left) * FULL_WEIGHT));
        };
        return mix(alongRow(top), alongRow(std::min(top + 1, height - 1)), toInt((y - top) * FULL_WEIGHT));
    }

    /// The mean of a grid of samples over one target pixel.
    Pixel average(const Matrix& toSource, int x, int y, int samplesPerSide) const {
        Pixel low = 0;
        Pixel high = 0;
        for (int row = 0; row < samplesPerSide; ++row) {
            for (int column = 0; column < samplesPerSide; ++column) {
                const Pixel sample =
                    nearest(toSource.apply({x + (column + 0.5) / samplesPerSide, y + (row + 0.5) / samplesPerSide}));
                // Two channels share one word, 16 bits each, so four channels need only two sums.
                low += sample & LANES;
                high += (sample >> 8) & LANES;
            }
        }
        const unsigned count = samplesPerSide * samplesPerSide;
        const auto mean = [count](Pixel sums) {
            return ((sums >> 16) + count / 2) / count << 16 | ((sums & 0xFFFF) + count / 2) / count;
        };
        return mean(low) | mean(high) << 8;
    }
};

int samplesPerSide(const Matrix& toSource) {
    // The longer of the two source steps per target pixel. At 0.4 of its size, a picture steps 2.5
    // pixels and gets 3 x 3 samples.
    const double reduction = std::max(std::hypot(toSource.a, toSource.b), std::hypot(toSource.c, toSource.d));
    return std::clamp(toInt(std::ceil(reduction)), 1, MAX_SAMPLES_PER_SIDE);
}

} // namespace

Rectangle boundsOf(std::span<const Point> points) {
    if (points.empty()) {
        return {};
    }
    const auto [leftmost, rightmost] = std::ranges::minmax(points, {}, &Point::x);
    const auto [topmost, lowest] = std::ranges::minmax(points, {}, &Point::y);
    return {leftmost.x, topmost.y, rightmost.x - leftmost.x, lowest.y - topmost.y};
}

void Painter::fillPolygon(std::span<const Point> corners, Ink ink) const {
    std::vector<Point> placed(corners.size());
    std::ranges::transform(corners, placed.begin(), [this](Point corner) { return matrix_.apply(corner); });
    const PixelArea area = PixelArea::around(boundsOf(placed)).clipped(clip_);
    const double opacity = alpha_ * std::min(ink.alpha, 1.0);
    const auto target = target_.pixels();

    std::vector<double> steps;
    for (int y = area.top; y < area.bottom; ++y) {
        steps.assign(area.width() + 2, 0);
        for (std::size_t i = 0; i < placed.size(); ++i) {
            addEdge(placed[i], placed[(i + 1) % placed.size()], y, area.left, steps);
        }
        Pixel* const row = &target[y * target_.width() + area.left];
        double coverage = 0;
        Pixel color = 0;
        int x = 0;
        for (const double step : std::span(steps).first(area.width())) {
            if (step != 0) {
                coverage += step;
                // The sign only tells which way the corners run, and overlapping parts may exceed
                // 1.
                color = scale(ink.color | OPAQUE, toByte(std::min(std::abs(coverage), 1.0) * opacity));
            }
            blendInto(row[x++], color);
        }
    }
}

void Painter::drawPixels(std::span<const Pixel> pixels, int width, int height) const {
    const auto toSource = matrix_.inverted();
    // A matrix that flattens the picture has no inverse, and nothing is drawn.
    if (!toSource) {
        return;
    }
    const Rectangle whole{0, 0, static_cast<double>(width), static_cast<double>(height)};
    const PixelArea area = PixelArea::around(matrix_.boundsOf(whole)).clipped(clip_);
    const Sampler source{pixels.data(), width, height};
    // Without a reduction this is 1 for Best too, which then reads like Smooth.
    const int samples = sampling_ == Sampling::Best ? samplesPerSide(*toSource) : 1;
    const auto sample = [&](int x, int y) {
        if (samples > 1) {
            return source.average(*toSource, x, y, samples);
        }
        const Point centre = toSource->apply({x + 0.5, y + 0.5});
        return sampling_ == Sampling::Nearest ? source.nearest(centre) : source.smooth(centre);
    };

    const unsigned opacity = toByte(alpha_);
    const auto target = target_.pixels();
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            blendInto(target[y * target_.width() + x], scale(sample(x, y), opacity));
        }
    }
}

} // namespace pelvorn
