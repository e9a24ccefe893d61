#pragma once

#include "Tarnix/math/Vector3.h"

namespace pelvorn {

/// A point in homogeneous coordinates: the operations ignore every `w`, and those that change the vector set it to 1.
struct Vector4 {
    double x;
    double y;
    double z;
    double w;

    constexpr Vector4(double px = 0, double py = 0, double pz = 0, double pw = 1) : x(px), y(py), z(pz), w(pw) {}

    bool operator==(const Vector4&) const = default;

    Vector4& add(double px, double py, double pz, double /*pw*/) { return *this = from(xyz().add(px, py, pz)); }
    Vector4& addV(const Vector4& v) { return add(v.x, v.y, v.z, v.w); }
    Vector4& sub(double px, double py, double pz, double /*pw*/) { return *this = from(xyz().sub(px, py, pz)); }
    Vector4& subV(const Vector4& v) { return sub(v.x, v.y, v.z, v.w); }
    Vector4& mul(double px, double py, double pz, double /*pw*/) { return *this = from(xyz().mul(px, py, pz)); }
    Vector4& mulV(const Vector4& v) { return mul(v.x, v.y, v.z, v.w); }
    Vector4& div(double px, double py, double pz, double /*pw*/) { return *this = from(xyz().div(px, py, pz)); }
    Vector4& divV(const Vector4& v) { return div(v.x, v.y, v.z, v.w); }
    Vector4& scale(double k) { return *this = from(xyz().scale(k)); }
    Vector4& normalize() { return *this = from(xyz().normalize()); }

    double dot(const Vector4& v) const { return xyz().dot(v.xyz()); }
    double length() const { return xyz().length(); }
    double lengthSq() const { return xyz().lengthSq(); }
    Vector4 cross(const Vector4& v) const { return from(Vector3::cross(xyz(), v.xyz())); }

private:
    Vector3 xyz() const { return {x, y, z}; }
    static Vector4 from(const Vector3& v) { return {v.x, v.y, v.z}; }
};

} // namespace pelvorn
