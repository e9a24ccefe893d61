/*
 * Solves a distance constraint by moving both particles symmetrically about their midpoint.
 */
#include "engine/core/physics/ParticleLink.h"

namespace pelvorn {

ParticleLink::ParticleLink(std::shared_ptr<PositionBasedParticle> particle1,
                           std::shared_ptr<PositionBasedParticle> particle2, double defLen, double stiffness,
                           std::function<void()> solve_callback, std::function<void()> destroy_callback)
    : particle1(std::move(particle1)), particle2(std::move(particle2)), defLen(defLen), stiffness(stiffness),
      solve_callback(std::move(solve_callback)), destroy_callback(std::move(destroy_callback)) {}

void ParticleLink::solve() {
    if (!particle1 || !particle2 || particle1->isDestroyed() || particle2->isDestroyed()) {
        return;
    }
    Vector3& first = particle1->position;
    Vector3& second = particle2->position;
    const Vector3 delta = second.clone().subV(first);
    const double length = delta.length();
    if (length == 0) {
        return;
    }
    // Half the rest length along the link. For ends at x = 0 and 4 with `defLen` 2, half is 1 and
    // the middle 2, so the targets are 1 and 3.
    const Vector3 half = delta.clone().scale(defLen * 0.5 / length);
    // Worked out before either end moves: `first` and `second` are references to the live
    // positions.
    const Vector3 middle = first.clone().addV(second).scale(0.5);
    first.interpolate(middle.clone().subV(half), stiffness);
    second.interpolate(middle.clone().addV(half), stiffness);
}

void ParticleLink::destroy() {
    // Gives up this link's share in both particles; a later `solve` then returns at its null
    // check.
    particle1 = particle2 = nullptr;
    solve_callback = destroy_callback = nullptr;
}

} // namespace pelvorn
