#pragma once

#include <cmath>

namespace pelvorn {

/// A point or a direction in the plane. The operations that return a reference work in place, so that calls chain.
struct Vector2 {
    double x;
    double y;

    constexpr Vector2(double px = 0, double py = 0) : x(px), y(py) {}

    bool operator==(const Vector2&) const = default;

    Vector2& add(double px, double py) { return *this = {x + px, y + py}; }
    Vector2& addV(const Vector2& v) { return add(v.x, v.y); }
    Vector2& sub(double px, double py) { return *this = {x - px, y - py}; }
    Vector2& subV(const Vector2& v) { return sub(v.x, v.y); }
    Vector2& mul(double px, double py) { return *this = {x * px, y * py}; }
    Vector2& mulV(const Vector2& v) { return mul(v.x, v.y); }
    Vector2& div(double px, double py) { return *this = {x / px, y / py}; }
    Vector2& divV(const Vector2& v) { return div(v.x, v.y); }
    Vector2& scale(double k) { return mul(k, k); }
    Vector2& normalize() { return scale(1 / length()); }

    double dot(const Vector2& v) const { return x * v.x + y * v.y; }
    double length() const { return std::sqrt(lengthSq()); }
    double lengthSq() const { return dot(*this); }
};

} // namespace pelvorn
