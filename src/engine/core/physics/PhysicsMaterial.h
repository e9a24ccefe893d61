#pragma once

#include <cstdint>

#include <box2d/b2_body.h>

namespace pelvorn {

/// What a collider's body is to be made of; it is there for whoever builds the body.
struct PhysicsMaterial {
    double density = 1;
    double friction = 0.5;
    double restitution = 0.5;
    std::uint32_t categoryBits = 1;
    int groupIndex = 0;
    std::uint32_t maskBits = 0xFFFF;
    b2BodyType type = b2_staticBody;
};

} // namespace pelvorn
