/*
 * Moves particles by a displacement per step and separates those that overlap. Collisions correct
 * position and displacement together, so a push also affects the steps that follow.
 */
#include "engine/core/physics/PositionBasedParticle.h"

namespace pelvorn {

PositionBasedParticle::PositionBasedParticle(double radius, double x, double y, double z, double delta_x,
                                             double delta_y, double delta_z, double acceleration_x,
                                             double acceleration_y, double acceleration_z)
    : position(x, y, z), deltaPosition(delta_x, delta_y, delta_z),
      acceleration(acceleration_x, acceleration_y, acceleration_z), radius(radius) {}

void PositionBasedParticle::push(double delta_x, double delta_y, double delta_z) {
    position.add(delta_x, delta_y, delta_z);
    deltaPosition.add(delta_x, delta_y, delta_z);
}

void PositionBasedParticle::move(double dt) {
    // The displacement grows before it is applied, so an acceleration counts in the same step.
    // With an acceleration of 6 and a `dt` of 1/60, it grows by 0.1.
    deltaPosition.addV(acceleration.clone().scale(dt));
    position.addV(deltaPosition);
}

void PositionBasedParticle::collideWith(PositionBasedParticle& other) {
    const Vector3 delta = other.position.clone().subV(position);
    const double reach = radius + other.radius;
    const bool overlaps = delta.lengthSq() < reach * reach;
    if (!overlaps || delta.lengthSq() == 0 || destroyed_ || other.destroyed_) {
        return;
    }
    const double distance = delta.length();
    const Vector3 normal = delta.clone().div(distance, distance, distance);
    // Each side takes half of the overlap: two particles of radius 1 whose centres are 1.5 apart
    // move by 0.25 each.
    const Vector3 away = normal.clone().scale((reach - distance) * 0.5);
    push(-away.x, -away.y, -away.z);
    other.push(away.x, away.y, away.z);

    const Vector3 exchange = deltaPosition.clone().subV(other.deltaPosition).mulV(normal).scale(0.5).mulV(normal);
    // What one gains the other loses, so the sum of both displacements stays the same.
    deltaPosition.addV(exchange);
    other.deltaPosition.subV(exchange);
}

void PositionBasedParticle::destroy() {
    position = deltaPosition = acceleration = {};
    solve_callback = nullptr;
    // From here on `collideWith` ignores the particle, whichever side of the pair it is on.
    destroyed_ = true;
}

} // namespace pelvorn
