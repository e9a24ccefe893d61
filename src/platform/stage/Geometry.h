#pragma once

#include <array>
#include <numbers>
#include <optional>

namespace pelvorn {

inline constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180;

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return !(width > 0 && height > 0); }
    bool contains(Point point) const { return point.x >= x && point.x < right() && point.y >= y && point.y < bottom(); }
    /// The smallest rectangle around both; an empty one adds nothing.
    Rectangle united(const Rectangle& other) const;

    bool operator==(const Rectangle&) const = default;
};

/// Clockwise from the top left.
inline std::array<Point, 4> cornersOf(const Rectangle& box) {
    return {{{box.x, box.y}, {box.right(), box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}}};
}

/// A block of whole pixels; `right` and `bottom` lie just outside it.
struct PixelArea {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    /// Every pixel that the rectangle touches.
    static PixelArea around(const Rectangle& rectangle);

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool isEmpty() const { return right <= left || bottom <= top; }
    Rectangle rect() const { return {1.0 * left, 1.0 * top, 1.0 * width(), 1.0 * height()}; }
    PixelArea clipped(const PixelArea& other) const;
    PixelArea united(const PixelArea& other) const;

    bool operator==(const PixelArea&) const = default;
};

/// Takes (x, y) to (a x + c y + tx, b x + d y + ty). Each operation adds a step after those already in it:
/// `Matrix().translate(-4, 0).scale(2, 2)` first moves, then scales.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    Matrix& translate(double x, double y);
    Matrix& scale(double x, double y);
    /// Clockwise about the origin.
    Matrix& rotate(double radians);
    Matrix& concat(const Matrix& next);

    Point apply(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The upright box around the transformed rectangle.
    Rectangle boundsOf(const Rectangle& rectangle) const;
    /// Nothing for a matrix that flattens the plane or is not finite.
    std::optional<Matrix> inverted() const;

    bool operator==(const Matrix&) const = default;
};

} // namespace pelvorn
