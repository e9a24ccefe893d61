#pragma once

#include "Tarnix/math/Vector3.h"

#include <functional>

namespace pelvorn {

/// A point mass with a radius, which moves by a displacement per step.
class PositionBasedParticle {
public:
    Vector3 position;
    /// The displacement of each step: in effect the velocity.
    Vector3 deltaPosition;
    Vector3 acceleration;
    double radius;
    /// Kept for its owner; the physics never calls it.
    std::function<void()> solve_callback;

    explicit PositionBasedParticle(double radius = 1, double x = 0, double y = 0, double z = 0, double delta_x = 0,
                                   double delta_y = 0, double delta_z = 0, double acceleration_x = 0,
                                   double acceleration_y = 0, double acceleration_z = 0);

    /// Moves it, and changes its displacement by as much.
    void push(double delta_x, double delta_y, double delta_z);
    /// `dt` scales the acceleration only.
    void move(double dt);
    /// Pushes two overlapping particles apart. Two at the very same point have no direction and are left alone.
    void collideWith(PositionBasedParticle& other);
    void destroy();
    bool isDestroyed() const { return destroyed_; }

private:
    bool destroyed_ = false;
};

} // namespace pelvorn
