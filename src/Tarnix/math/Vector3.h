#pragma once

namespace pelvorn {

class MemberTable;

/// A point or a direction in space. The operations that return a reference work in place, so that calls chain.
struct Vector3 {
    double x;
    double y;
    double z;

    constexpr Vector3(double px = 0, double py = 0, double pz = 0) : x(px), y(py), z(pz) {}

    static const MemberTable& recordMembers();

    bool operator==(const Vector3&) const = default;
    Vector3 clone() const { return *this; }

    Vector3& add(double px, double py, double pz) { return *this = {x + px, y + py, z + pz}; }
    Vector3& addV(const Vector3& v) { return add(v.x, v.y, v.z); }
    Vector3& add2(const Vector3& u, const Vector3& v) { return *this = u.clone().addV(v); }
    Vector3& sub(double px, double py, double pz) { return *this = {x - px, y - py, z - pz}; }
    Vector3& subV(const Vector3& v) { return sub(v.x, v.y, v.z); }
    Vector3& sub2(const Vector3& u, const Vector3& v) { return *this = u.clone().subV(v); }
    Vector3& mul(double px, double py, double pz) { return *this = {x * px, y * py, z * pz}; }
    Vector3& mulV(const Vector3& v) { return mul(v.x, v.y, v.z); }
    Vector3& div(double px, double py, double pz) { return *this = {x / px, y / py, z / pz}; }
    Vector3& divV(const Vector3& v) { return div(v.x, v.y, v.z); }
    Vector3& scale(double k) { return mul(k, k, k); }
    /// A vector without length ends as three NaNs.
    Vector3& normalize() { return scale(1 / length()); }
    /// Moves the fraction `t` of the way to `u`.
    void interpolate(const Vector3& u, double t) { addV(u.clone().subV(*this).scale(t)); }

    double dot(const Vector3& v) const { return x * v.x + y * v.y + z * v.z; }
    double length() const;
    double lengthSq() const { return dot(*this); }
    double distance(const Vector3& v) const { return clone().subV(v).length(); }
    /// The squared distance.
    double distance2(const Vector3& v) const { return clone().subV(v).lengthSq(); }
    /// In radians; 0 where there is no angle.
    double getAngle(const Vector3& u) const;

    static Vector3 cross(const Vector3& u, const Vector3& v);
    /// The cross product under the name of its operator, `^`.
    static Vector3 degree(const Vector3& u, const Vector3& v) { return cross(u, v); }
    /// The dot product under the name of its operator, `|`.
    static double or_(const Vector3& u, const Vector3& v) { return u.dot(v); }
    /// Projects `p` onto the plane through `k` with the unit normal `n`.
    static Vector3 closestPointOnPlane(const Vector3& p, const Vector3& k, const Vector3& n);
};

} // namespace pelvorn
