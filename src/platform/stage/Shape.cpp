#include "platform/stage/Shape.h"

#include "platform/Numbers.h"
#include "platform/stage/Painter.h"
#include "platform/stage/Revision.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pelvorn {

namespace {

constexpr double FULL_TURN = 2 * std::numbers::pi;
constexpr int SIDES_PER_TURN = 64;

/// Angles are in turns, clockwise from the right.
void appendArc(std::vector<Point>& corners, Point centre, double radius, double from, double to) {
    const int sides = toInt(std::abs(to - from) * SIDES_PER_TURN);
    for (int i = 0; i <= sides; ++i) {
        const double angle = std::lerp(from, to, static_cast<double>(i) / sides) * FULL_TURN;
        corners.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
}

bool encloses(std::span<const Point> corners, Point point) {
    int winding = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point from = corners[i];
        const Point to = corners[(i + 1) % corners.size()];
        if ((from.y <= point.y) != (to.y <= point.y) &&
            point.x >= from.x + (point.y - from.y) / (to.y - from.y) * (to.x - from.x)) {
            winding += to.y > from.y ? 1 : -1;
        }
    }
    return winding != 0;
}

} // namespace

void Shape::clear() {
    figures_.clear();
    bounds_ = {};
    revision_ = 0;
}

void Shape::fillPolygon(std::span<const Point> corners, Ink ink) {
    figures_.push_back({{corners.begin(), corners.end()}, ink});
    bounds_ = bounds_.united(boundsOf(corners));
    revision_ = newRevision();
}

void Shape::fillRect(const Rectangle& rectangle, Ink ink) {
    fillPolygon(cornersOf(rectangle), ink);
}

void Shape::fillRoundRect(const Rectangle& rectangle, double radius, Ink ink) {
    radius = std::min({radius, rectangle.width / 2, rectangle.height / 2});
    const Rectangle inner{rectangle.x + radius, rectangle.y + radius, rectangle.width - 2 * radius,
                          rectangle.height - 2 * radius};
    std::vector<Point> corners;
    double turn = 0.5;
    for (const Point centre : cornersOf(inner)) {
        appendArc(corners, centre, radius, turn, turn + 0.25);
        turn += 0.25;
    }
    fillPolygon(corners, ink);
}

void Shape::fillCircle(Point centre, double radius, Ink ink) {
    std::vector<Point> corners;
    appendArc(corners, centre, radius, 0, 1);
    fillPolygon(corners, ink);
}

void Shape::strokeLine(Point from, Point to, double thickness, Ink ink) {
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    const Matrix along = Matrix().rotate(std::atan2(to.y - from.y, to.x - from.x)).translate(from.x, from.y);
    // The ends reach past the points, so that the lines of an outline meet in full corners.
    auto corners = cornersOf({-thickness / 2, -thickness / 2, length + thickness, thickness});
    for (Point& corner : corners) {
        corner = along.apply(corner);
    }
    fillPolygon(corners, ink);
}

void Shape::strokeCircle(Point centre, double radius, double thickness, Ink ink) {
    std::vector<Point> corners;
    appendArc(corners, centre, radius + thickness / 2, 0, 1);
    appendArc(corners, centre, std::max(radius - thickness / 2, 0.0), 1, 0);
    fillPolygon(corners, ink);
}

void Shape::strokePolygon(std::span<const Point> corners, double thickness, Ink ink) {
    for (std::size_t i = 0; i < corners.size(); ++i) {
        strokeLine(corners[i], corners[(i + 1) % corners.size()], thickness, ink);
    }
}

bool Shape::covers(Point point) const {
    return std::ranges::any_of(figures_, [point](const Figure& figure) { return encloses(figure.corners, point); });
}

void Shape::paint(const Painter& painter) const {
    for (const Figure& figure : figures_) {
        painter.fillPolygon(figure.corners, figure.ink);
    }
}

} // namespace pelvorn
