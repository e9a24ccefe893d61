/*
 * Does the arithmetic of boxes and matrices that places pictures on the stage. Boxes in fractions
 * pass through a Matrix, and PixelArea::around() then turns them into whole pixels to be clipped
 * and united.
 */
#include "platform/stage/Geometry.h"

#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>

namespace pelvorn {

namespace {

/// Far beyond any picture, and small enough for sums and differences to fit an int.
constexpr int PIXEL_LIMIT = 1 << 28;

int toPixel(double position) {
    return std::clamp(toInt(position), -PIXEL_LIMIT, PIXEL_LIMIT);
}

} // namespace

Rectangle Rectangle::united(const Rectangle& other) const {
    if (isEmpty() || other.isEmpty()) {
        // An empty box must not lend its corner: one at (0, 0) would stretch a box at (50, 50)
        // back to the origin.
        return other.isEmpty() ? *this : other;
    }
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

PixelArea PixelArea::around(const Rectangle& rectangle) {
    if (rectangle.isEmpty()) {
        return {};
    }
    // Rounds outwards: a span from 1.2 to 3.5 becomes 1 to 4.
    return {toPixel(std::floor(rectangle.x)), toPixel(std::floor(rectangle.y)), toPixel(std::ceil(rectangle.right())),
            toPixel(std::ceil(rectangle.bottom()))};
}

PixelArea PixelArea::clipped(const PixelArea& other) const {
    const PixelArea common{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                           std::min(bottom, other.bottom)};
    // Areas apart from each other give crossed edges, such as left 6 and right 4; zeros make all
    // empty results equal.
    return common.isEmpty() ? PixelArea() : common;
}

PixelArea PixelArea::united(const PixelArea& other) const {
    if (isEmpty() || other.isEmpty()) {
        return other.isEmpty() ? *this : other;
    }
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

Matrix& Matrix::translate(double x, double y) {
    tx += x;
    ty += y;
    return *this;
}

Matrix& Matrix::scale(double x, double y) {
    return concat({.a = x, .d = y});
}

Matrix& Matrix::rotate(double radians) {
    const double sine = std::sin(radians);
    const double cosine = std::cos(radians);
    // With y pointing down this turns clockwise: 90 degrees take (1, 0) to (0, 1).
    return concat({.a = cosine, .b = sine, .c = -sine, .d = cosine});
}

Matrix& Matrix::concat(const Matrix& next) {
    // The next step also transforms the earlier translation: moving by -4 and then scaling by 2
    // gives a tx of -8.
    const Point origin = next.apply({tx, ty});
    *this = {next.a * a + next.c * b,
             next.b * a + next.d * b,
             next.a * c + next.c * d,
             next.b * c + next.d * d,
             origin.x,
             origin.y};
    return *this;
}

Rectangle Matrix::boundsOf(const Rectangle& rectangle) const {
    const Point corner = apply({rectangle.x, rectangle.y});
    // Follows the two edges from the corner, whose negative parts push the box left or up. A 10 by
    // 4 box at the origin, turned by 90 degrees, has edges (0, 10) and (-4, 0), so x is -4, the
    // width 4 and the height 10.
    const Point across{a * rectangle.width, b * rectangle.width};
    const Point down{c * rectangle.height, d * rectangle.height};
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

std::optional<Matrix> Matrix::inverted() const {
    const double determinant = a * d - b * c;
    // Besides 0, this rejects subnormal, infinite and NaN determinants before the division.
    if (!std::isnormal(determinant) || !std::isfinite(tx + ty)) {
        return std::nullopt;
    }
    // Undoes the steps in reverse: with scale 2 and tx 10, 16 goes back to (16 - 10) / 2 = 3.
    return Matrix().translate(-tx, -ty).concat({d / determinant, -b / determinant, -c / determinant, a / determinant});
}

} // namespace pelvorn
