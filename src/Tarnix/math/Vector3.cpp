#include "Tarnix/math/Vector3.h"

#include "platform/script/Members.h"

#include <cmath>

namespace pelvorn {

const MemberTable& Vector3::recordMembers() {
    static const MemberTable table = Members<Vector3>("Vector3")
                                         .field("x", &Vector3::x)
                                         .field("y", &Vector3::y)
                                         .field("z", &Vector3::z)
                                         .method("add", &Vector3::add)
                                         .method("addV", &Vector3::addV)
                                         .method("add2", &Vector3::add2)
                                         .method("sub", &Vector3::sub)
                                         .method("subV", &Vector3::subV)
                                         .method("sub2", &Vector3::sub2)
                                         .method("mul", &Vector3::mul)
                                         .method("mulV", &Vector3::mulV)
                                         .method("div", &Vector3::div)
                                         .method("divV", &Vector3::divV)
                                         .method("scale", &Vector3::scale)
                                         .method("normalize", &Vector3::normalize)
                                         .method("interpolate", &Vector3::interpolate)
                                         .method("dot", &Vector3::dot)
                                         .method("length", &Vector3::length)
                                         .method("lengthSq", &Vector3::lengthSq)
                                         .method("distance", &Vector3::distance)
                                         .method("distance2", &Vector3::distance2)
                                         .method("getAngle", &Vector3::getAngle);
    return table;
}

double Vector3::length() const {
    return std::sqrt(lengthSq());
}

double Vector3::getAngle(const Vector3& u) const {
    const double angle = std::acos(dot(u) / (length() * u.length()));
    return std::isnan(angle) ? 0 : angle;
}

Vector3 Vector3::cross(const Vector3& u, const Vector3& v) {
    return {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
}

Vector3 Vector3::closestPointOnPlane(const Vector3& p, const Vector3& k, const Vector3& n) {
    const double height = n.dot(p.clone().subV(k));
    return p.clone().subV(n.clone().scale(height));
}

} // namespace pelvorn
